#pragma once
// Choosing where to go next, the map with its blinking markers, and the bus.
#include <QStringList>

#include "story/game_state.h"

// Offers the ten buttons and waits for a click; the choice is in currentPlace.
// The first choice of the day also draws and writes the day's plan.
void ChooseDestination();
void Command1_Click(Integer index);
void cmdMap_Click();
// The key that made the choice is still down: its release will be absorbed.
void ChoiceKeyStillDown();
void Timer2_Timer();
// The bus drives across the scene picture, about 2.1 seconds.
void RideBus();
// Whether the markers are in their shown half of the blink.
bool MarkersOn();
// The names of the places the markers show, in the order of the visits.
QStringList MarkedPlaces();
