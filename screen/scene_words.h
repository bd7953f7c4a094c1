#pragma once
// The words a screen reader says for what the screen shows: a line of
// description for each of the 62 scene pictures, and the few sentences the
// game adds around the story's own lines (a picture, the phone ringing, the
// choice of a destination, the map). All player-visible text of the screen
// reader's, in one place, to be translated with the rest.
#include <QString>

// The picture's description ("KG300": the stage of 清水寺 among red leaves);
// letter case does not matter. Empty for a name that is not a scene picture.
QString SceneDescription(const QString& pictureName);

// What is said as a picture comes up: "絵：" and its description.
QString PictureAnnouncement(const QString& pictureName);
// A line as said: the speaker first ("宏子：「…」"); narration alone.
QString LineAnnouncement(const QString& speaker, const QString& line);
// The phone: "ケータイが鳴っている。着信:美穂".
QString RingAnnouncement(const QString& display);
// The choice offered: where the pair stand (-1: the station), and the
// destination that holds the focus, if any.
QString ChoiceAnnouncement(int here, const QString& focused);
// The map opened: the places where Miho's group has been, as the markers show them.
QString MapAnnouncement(const QStringList& markedPlaces);
// The map's own words while it is open.
QString MapDescription(const QStringList& markedPlaces);

// Names of the main screen's parts that show no words of their own.
extern const char* const kScenePictureName;  // "場面の絵"
extern const char* const kMapName;           // "ツゲミMAP"
