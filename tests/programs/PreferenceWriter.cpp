// Saves numbered preferences without end, reporting each save on standard output once it has returned, so that a
// test can kill this program at any moment and check that every reported save is there.
#include <string>

#include <unistd.h>

#include "engine/storage/PreferenceStore.h"

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) return 2;
    Engine::PreferenceStore store(arguments[1]);
    if (!store.IsKept()) return 3;
    for (int save = store.GetInt("Last") + 1;; ++save) {
        store.SetInt("Save" + std::to_string(save), save);
        store.SetText("Text" + std::to_string(save), std::string(save % 300, 'x'));
        store.SetInt("Last", save);
        if (!store.Save()) return 4;
        const std::string report = std::to_string(save) + "\n";
        if (write(STDOUT_FILENO, report.data(), report.size()) != static_cast<ssize_t>(report.size())) return 5;
    }
}
