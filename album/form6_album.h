#pragma once
// The album window: every scene picture of the day as a small print in the
// story's order, grouped; the ones seen so far in colour, the others a blank
// card with a question mark. A print opens at full size with a click. Below
// the prints: who drew which fortune, which reunions and which answer of the
// shrine in the park have been seen, and how far the album has come.
#include <array>
#include <vector>

#include "album/album_pictures.h"
#include "album/album_record.h"
#include "window/controls.h"
#include "window/vb_form.h"

class AlbumViewer;

class Form6 : public VbForm {
    Q_OBJECT
public:
    Form6();

    std::array<VbImage*, kAlbumPictureCount> Image1;    // the prints, in the story's order
    std::vector<VbLabel*> Label1;                       // group titles and place names
    VbLabel* Label2;                                    // days finished
    VbLabel* Label3;                                    // pictures seen, n / 62
    std::array<std::array<VbLabel*, 2>, 5> Label4;      // under each fortune: the boy, 宏子
    std::array<VbLabel*, 5> Label5;                     // three reunions, the god, the notice
    AlbumViewer* Picture1;                              // one print at full size, over the page

    // Reads the album from disk and shows it.
    void Form_Load();
    void ShowAlbum(const AlbumRecord& album);
    // A print: a seen one opens at full size; an unseen one does nothing.
    void Image1_Click(int index);
    // The picture name and caption of a print.
    const AlbumPicture& PictureAt(int index) const { return *pictures_[index]; }
    bool Seen(int index) const { return seen_[index]; }

private:
    std::array<const AlbumPicture*, kAlbumPictureCount> pictures_{};
    std::array<bool, kAlbumPictureCount> seen_{};
};

// The album window; made on first use (it reads the album then), made afresh
// once closed.
Form6& form6();
bool Form6Exists();
