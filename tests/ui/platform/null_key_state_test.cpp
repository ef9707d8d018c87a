/*
 * Checks that the key state made for the system reports every listed key as not pressed, including
 * the codes 0, -1 and 255.
 */
#include <gtest/gtest.h>

#include "platform/key_state.h"
#include "platform/virtual_keys.h"

namespace trelvo {
namespace {

TEST(NullKeyState, NoKeyIsEverPressed) {
    const auto keys = MakeSystemKeyState();
    for (const int key : {kVkT, kVkX, kVkNumpad4, kVkNumpad6, 0, -1, 255})
        EXPECT_FALSE(keys->KeyPressed(key)) << key;
}

}  // namespace
}  // namespace trelvo
