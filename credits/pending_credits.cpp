/*
 * Empty credits: the end card only unloads the main window.
 */
#include "credits/end_card.h"
#include "credits/staff_roll.h"
#include "screen/form1.h"

void LoadStaffRollWindow() {}
void StaffRoll() {}
void EndCard() { form1().Unload(); }
