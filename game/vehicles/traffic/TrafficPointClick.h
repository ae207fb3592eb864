#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace Game {

/// The settings of placing road and sidewalk nodes by clicking in the editor, and the undo it offers. Road nodes are
/// children of an object named "VehicleNodes", sidewalk nodes of one named "PedestrianNodes".
class TrafficPointClick : public Component {
public:
    static inline bool SelectCarTraffic = false;
    static inline bool SelectPedestrianTraffic = false;
    static inline bool SelectPedestrianNodeNet = false;
    static inline int netLenth = 5;                 ///< Nodes along each side of a sidewalk net.
    static inline float distanceBetweenNodes = 10;  ///< Metres between nodes placed in a row.
    static inline bool connectNextNode = true;
    static inline bool DrawCursor = false;
    static inline Vec3 CursorPosition{};

    Ref<SceneObject> CarsNode;        ///< The last road node placed.
    Ref<SceneObject> PedestrainNode;  ///< The last sidewalk node placed.
    bool CarTrafficSelected = false;
    bool PedestrianTrafficSelected = false;
    bool PedestrianNodeNetSelected = false;
    bool DrawCursorSelected = false;
    int NodeNetLenth = 5;
    float DistanceBetweenNodes = 5;
    bool ConnectNextNode = true;
    std::string DeleteLastPoint, ClearLastPoint;  ///< Button captions.
    std::vector<Ref<SceneObject>> tmpArray;       ///< Every node placed, oldest first.
    std::vector<Ref<SceneObject>> pedestrianList;
    bool selectCarTrafficCurrState = false;
    bool selectPedestrainTrafficCurrState = false;
    bool selectPedestrianNodeNetCurrState = false;

    /// The one in the scene; none, with an error logged, when there is none.
    static Ref<TrafficPointClick> Instance();

    /// Destroys the last node placed; the one before it becomes the current node of its kind.
    void CtrlZ();
    /// Removes every link of the last node placed.
    void ClearLastLinks();

private:
    static inline Ref<TrafficPointClick> instance;
};

}  // namespace Game
