#pragma once
// The end card: a small borderless window with the makers' names.
#include <array>

#include "window/controls.h"
#include "window/vb_form.h"

class Form5 : public VbForm {
    Q_OBJECT
public:
    Form5();
    std::array<VbLabel*, 3> Label1;  // the heading, the makers, the rights notice
};

// The one end card; using it creates it, hidden.
Form5& form5();
