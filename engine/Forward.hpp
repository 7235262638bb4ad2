#pragma once

/// The engine's classes by name, for headers that only point at them.
namespace engine {

class Action;
class Attributes;
class Canvas;
class ClippingNode;
class ColorLayer;
class ControlButton;
class ItemButton;
class Label;
class ListView;
class Members;
class NineSlice;
class Node;
class ParticleSystem;
class ProgressTimer;
class RadioButton;
class RadioGroup;
class Scene;
class ScrollView;
class Selectors;
class Sprite;
class SpriteFrame;
class TextField;
class Texture;

}  // namespace engine
