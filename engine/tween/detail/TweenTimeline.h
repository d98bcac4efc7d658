#pragma once
// Time for tweens and sequences: where a node is after so many seconds, through its delay, its
// passes and their kind of loop, and drawing it there.
#include "engine/tween/detail/TweenNode.h"

namespace engine::detail {

// The delay and every pass, in seconds; infinite when endless. A zero-length node plays one pass.
double Span(const TweenNode& node);

// Draws the node `time` seconds after it began (delay included). A sequence must be drawn at
// times that only grow. False when the target of the node, or of a child being drawn, is gone.
// Callbacks may retire the node: the caller checks its state after.
bool Goto(TweenNode& node, double time);

// Makes an endless node end with the pass it is in.
void EndWithCurrentPass(TweenNode& node);

}  // namespace engine::detail
