#pragma once
// The album's pages: the sixty-two scene pictures of a day, in the story's
// order and in its groups, each with a short caption; and the five fortunes.
#include <QString>
#include <vector>

#include "platform/words.h"

struct AlbumPicture {
    QString name;     // the picture name the story shows it by ("kA004" keeps its spelling)
    Words caption;    // a few words under the picture at full size
};

struct AlbumGroup {
    Words title;
    std::vector<AlbumPicture> pictures;
};

// The groups in the story's order: the evening before, the station, the ten
// places (each in its three versions), the bus, the reunions, the shrine in
// the park, the ending, the fortunes, the credits.
const std::vector<AlbumGroup>& AlbumGroups();
constexpr int kAlbumPictureCount = 62;

// The album's spelling of a picture the story showed (letter case does not
// matter, as for the picture files); empty when it is not one of the 62.
QString AlbumPictureName(const QString& shown);

// The fortunes by rank, 1 "末吉" to 5 "大吉"; their pictures are "KB101" to "KB105".
// The album's file keeps them by these names, in every language.
QString FortuneName(int rank);
// The same as the player reads them.
Words FortuneWords(int rank);
// The rank of a fortune's name; 0 when it is none of the five.
int RankOfFortune(const QString& name);
