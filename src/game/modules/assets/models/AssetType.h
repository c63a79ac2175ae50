#pragma once
// The kinds of asset that AssetModel hands out.

namespace game::AssetType {

/// An asset package: the requester gets its root display object.
inline constexpr int NORMAL = 1;
/// A unit animation: the requester gets a clip of the animation engine.
inline constexpr int OBJECT_MC = 4;

} // namespace game::AssetType
