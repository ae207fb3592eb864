#include "content/sounds/MakeAhead.h"

#include <future>
#include <vector>

#include "content/sounds/AmbientLoops.h"
#include "content/sounds/Music.h"
#include "content/sounds/RadioMusic.h"

namespace Content::Sounds {

namespace {

/// Every maker touches only its own buffers and random streams, so they run side by side; the longest come first.
void (*const Makers[])() = {
    [] { (void)Radio::HarbourClips(); },  [] { (void)Radio::NightClips(); }, [] { (void)Ambient::Voices(); },
    [] { (void)Ambient::TrafficHum(); },  [] { (void)Ambient::Waves(); },    [] { (void)Ambient::WindInLeaves(); },
    [] { (void)Ambient::Birds(); },       [] { (void)Music::MenuClips(); },  [] { (void)Music::StreetsClip(); },
    [] { (void)Music::CountdownClip(); },
};

}  // namespace

void MakeAhead() {
    // The workers finish before the program ends: their futures are waited for when these are destroyed.
    static std::vector<std::future<void>> started;
    if (!started.empty()) return;
    // A maker that throws leaves its sound unmade, so the scene's own call makes it again and meets the error there.
    for (void (*make)() : Makers) started.push_back(std::async(std::launch::async, make));
}

}  // namespace Content::Sounds
