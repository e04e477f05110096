/*
 * Checks materials in a document, the shaders their channels hold, and the tags on an object.
 * Materials are allocated, moved into the document and found again by name or by link. Channel
 * settings travel in a container that is read, changed and written back, and writing an image path
 * there also creates or updates the channel's shader. The tests that count messages read a log
 * that outlives a single test, so they clear it first.
 */
#include "host/material.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/document.h"
#include "host/messages.h"
#include "host/objects.h"
#include "host/shader.h"
#include "host/tags.h"
#include "host/texture_tag.h"

namespace host {
namespace {

TEST(Materials, InsertGoesFirstWithoutRenamingDuplicates) {
  BaseDocument document;
  for (const char* name : {"A", "B", "A"}) {
    auto material = AllocMaterial(HOST_STANDARD_MATERIAL);
    material->SetName(name);
    document.InsertMaterial(std::move(material));
  }
  ASSERT_EQ(document.Materials().size(), 3u);
  EXPECT_EQ(document.Materials()[0]->GetName(), "A");
  EXPECT_EQ(document.Materials()[1]->GetName(), "B");
  // The list now reads A, B, A with the newest first. The search stops at the first match, so the
  // material inserted last hides the older one of the same name.
  EXPECT_EQ(document.SearchMaterial("A"), document.Materials()[0].get());
  EXPECT_EQ(document.SearchMaterial("C"), nullptr);
}

TEST(Materials, LinksResolveThroughTheTypeFilter) {
  BaseDocument document;
  BaseMaterial* standard = document.InsertMaterial(AllocMaterial(HOST_STANDARD_MATERIAL));
  // The base type accepts a standard material as well, while a type it does not belong to gives
  // null.
  EXPECT_EQ(document.ResolveMaterialLink(standard->AsLink(), HOST_BASE_MATERIAL), standard);
  EXPECT_EQ(document.ResolveMaterialLink(standard->AsLink(), HOST_STANDARD_MATERIAL), standard);
  EXPECT_EQ(document.ResolveMaterialLink(standard->AsLink(), 1234), nullptr);
  EXPECT_EQ(document.ResolveMaterialLink(Link{}, HOST_BASE_MATERIAL), nullptr);
  BaseObject* object = document.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  // A link to a living object of the document is still refused, because it does not lead to a
  // material.
  EXPECT_EQ(document.ResolveMaterialLink(object->AsLink(), HOST_BASE_MATERIAL), nullptr);
}

TEST(Materials, ChannelDataIsReadChangedAndWrittenBack) {
  auto material = AllocMaterial(HOST_STANDARD_MATERIAL);
  BaseContainer channel;
  ASSERT_TRUE(material->GetChannelData(HOST_CHANNEL_COLOR, channel));
  channel.SetString(HOST_CHANNEL_TEXTURE_FILE, "/images/bark.jpg");
  EXPECT_TRUE(material->SetChannelData(HOST_CHANNEL_COLOR, channel));
  BaseContainer again;
  material->GetChannelData(HOST_CHANNEL_COLOR, again);
  EXPECT_EQ(again.GetString(HOST_CHANNEL_TEXTURE_FILE), "/images/bark.jpg");

  auto base = AllocMaterial(HOST_BASE_MATERIAL);
  // A plain base material has no channels, so both reading and writing report failure.
  EXPECT_FALSE(base->GetChannelData(HOST_CHANNEL_COLOR, channel));
  EXPECT_FALSE(base->SetChannelData(HOST_CHANNEL_COLOR, channel));
}

TEST(Materials, AnImagePathGivesTheChannelAnImageShaderThatFollowsIt) {
  auto material = AllocMaterial(HOST_STANDARD_MATERIAL);
  EXPECT_EQ(material->GetChannelShader(HOST_CHANNEL_COLOR), nullptr);
  BaseContainer channel;
  material->GetChannelData(HOST_CHANNEL_COLOR, channel);
  material->SetChannelData(HOST_CHANNEL_COLOR, channel);
  EXPECT_EQ(material->GetChannelShader(HOST_CHANNEL_COLOR), nullptr);  // no path, no shader

  // The second pass must change the path in the shader the first pass made. The count of one
  // shader after the loop shows that none was added.
  for (const char* path : {"/images/a.jpg", "/images/b.jpg"}) {
    channel.SetString(HOST_CHANNEL_TEXTURE_FILE, path);
    material->SetChannelData(HOST_CHANNEL_COLOR, channel);
    const BaseShader* shader = material->GetChannelShader(HOST_CHANNEL_COLOR);
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->GetType(), HOST_BITMAP_SHADER);
    EXPECT_EQ(shader->Data().GetString(HOST_BITMAP_SHADER_FILE), path);
  }
  EXPECT_EQ(material->Shaders().size(), 1u);
  EXPECT_EQ(material->GetChannelShader(HOST_CHANNEL_BUMP), nullptr);

  // A channel showing another shader keeps it when a path is written.
  auto other = AllocMaterial(HOST_STANDARD_MATERIAL);
  ASSERT_TRUE(other->SetChannelShader(HOST_CHANNEL_COLOR, AllocShader(1011116)));
  // The container still carries "/images/b.jpg" from the loop, so this write would create or
  // change an image shader if the channel were free.
  other->SetChannelData(HOST_CHANNEL_COLOR, channel);
  EXPECT_EQ(other->GetChannelShader(HOST_CHANNEL_COLOR)->GetType(), 1011116);
  EXPECT_FALSE(other->GetChannelShader(HOST_CHANNEL_COLOR)->Data().Contains(HOST_BITMAP_SHADER_FILE));
  EXPECT_FALSE(AllocMaterial(HOST_BASE_MATERIAL)->SetChannelShader(HOST_CHANNEL_COLOR, AllocShader(1011116)));
}

TEST(Materials, AnImageShaderReloadsOnlyOnItsReloadButton) {
  ClearSentMessages();
  BaseShader image(HOST_BITMAP_SHADER);
  // A reload needs both the reload id and the button type. The second press has the wrong type and
  // the third the wrong id, so one reload is counted although all three presses are logged.
  image.PressButton(DescId{HOST_BITMAP_SHADER_RELOAD, HOST_DTYPE_BUTTON});
  image.PressButton(DescId{HOST_BITMAP_SHADER_RELOAD, HOST_DTYPE_REAL});
  image.PressButton(DescId{HOST_BITMAP_SHADER_FILE, HOST_DTYPE_BUTTON});
  EXPECT_EQ(image.ImageReloads(), 1);
  EXPECT_EQ(CountSentMessages(image.Serial(), HOST_MSG_BUTTON), 3);
  BaseShader noise(1011116);
  // The same press on a shader of another type reloads nothing.
  noise.PressButton(DescId{HOST_BITMAP_SHADER_RELOAD, HOST_DTYPE_BUTTON});
  EXPECT_EQ(noise.ImageReloads(), 0);
}

TEST(Materials, UpdatesAndMessagesAreCounted) {
  ClearSentMessages();
  auto material = AllocMaterial(HOST_STANDARD_MATERIAL);
  material->Update(true, true);
  material->Update(false, true);
  material->Message(HOST_MSG_MATERIAL_CHANGED);
  // The two updates differ only in their first argument, and only the one that passes true there
  // counts as a preview update.
  EXPECT_EQ(material->PreviewUpdates(), 1);
  // The single entry comes from the explicit message; an update logs none of this kind.
  EXPECT_EQ(CountSentMessages(material->Serial(), HOST_MSG_MATERIAL_CHANGED), 1);
}

TEST(TextureTags, CountAndDeleteByType) {
  BaseObject object(HOST_NULL_OBJECT);
  for (int i = 0; i < 3; ++i) {
    auto tag = std::make_unique<BaseTag>(HOST_TEXTURE_TAG);
    tag->SetName(std::string(1, static_cast<char>('a' + i)));
    object.InsertTag(std::move(tag));
    // A phong tag is requested after each texture tag, so an index that counted every tag would
    // hit the wrong one. The three requests leave one phong tag on the object.
    MakePhongTag(object);
  }
  EXPECT_EQ(CountTags(object, HOST_TEXTURE_TAG), 3);
  EXPECT_TRUE(DeleteTag(object, HOST_TEXTURE_TAG, 1));  // the second texture tag, "b"
  EXPECT_EQ(CountTags(object, HOST_TEXTURE_TAG), 2);
  std::string names;
  for (const auto& tag : object.Tags()) {
    if (tag->GetType() == HOST_TEXTURE_TAG) names += tag->GetName();
  }
  // New tags go to the front, giving c, b, a; index 1 among the texture tags was b.
  EXPECT_EQ(names, "ca");
  // Two texture tags remain, at 0 and 1, so index 2 is out of range and nothing is deleted.
  EXPECT_FALSE(DeleteTag(object, HOST_TEXTURE_TAG, 2));
  EXPECT_EQ(CountTags(object, HOST_PHONG_TAG), 1);
}

}  // namespace
}  // namespace host
