/*
 * Makes the art root as an autoreleased node and lists, by layout name, the member each part
 * sprite is stored in. create() builds and initialises the node; layoutTable() only describes its
 * fields.
 */
#include "Common/Characters/CCBCharacter.h"

namespace common {

CCBCharacter* CCBCharacter::create()
{
    auto* node = new CCBCharacter;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

const CCBCharacter::Table& CCBCharacter::layoutTable()
{
    static const Table table = Table()
                                   .member("body", &CCBCharacter::_body)
                                   .member("me", &CCBCharacter::_me)
                                   .member("mayu", &CCBCharacter::_mayu)
                                   .member("kuchi", &CCBCharacter::_kuchi)
                                   .member("etc01", &CCBCharacter::_etc01)
                                   .member("etc02", &CCBCharacter::_etc02)
                                   .member("etc03", &CCBCharacter::_etc03);
    return table;
}

bool CCBCharacter::init()
{
    if (!engine::Node::init())
        return false;
    // The Character that holds this node keeps its own opacity at 0, so passing opacity on would
    // hide the parts.
    setCascadeOpacityEnabled(false);
    return true;
}

} // namespace common
