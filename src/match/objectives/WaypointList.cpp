/*
 * Gives each note among the items a random digit and collects the digits into the password.
 */
#include "match/objectives/WaypointList.h"

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "match/objectives/InfiniteScroll.h"
#include "match/objectives/PaperInteract.h"

namespace gloomers {

void WaypointList::OnCreate() {
    for (std::size_t position = 0; position < itemList.size(); ++position) {
        if (const auto paper = itemList[position]->GetComponent<PaperInteract>()) {
            // The position counts items of every kind, so it equals the digit's place in the
            // password only while no other item comes before the note.
            paper->index = static_cast<int>(position);
            paper->passNumber = Random::Range(0, PasswordScroll::DigitCount);
            password.push_back(paper->passNumber);
        }
    }
}

} // namespace gloomers
