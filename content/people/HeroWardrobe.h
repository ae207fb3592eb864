#pragma once

#include <vector>

#include "content/people/BodyMesh.h"

namespace Content::People {

/// The hero's complete costumes, by costume index: 0 is what he wears in a new game.
const std::vector<Outfit>& HeroCostumes();

/// Turns a dressed hero model (his body or his ragdoll) into one that changes clothes: each costume becomes a body of
/// its own on the same bones, of which only the first shows, and his head and wrist carry the places where a hat,
/// glasses and a bracelet are put on. The `StuffHelper` on the model lists them.
void AddWardrobe(SceneObject& model);

/// The hero standing in one of his costumes, for pictures of the clothes.
const SceneObject& CostumeModel(int costumeIndex);

/// The accessories sold in the shop, worn in those places.
const SceneObject& CapModel();
const SceneObject& SunglassesModel();
const SceneObject& BraceletModel();

}  // namespace Content::People
