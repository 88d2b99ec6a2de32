#pragma once

#include <string>

#include "engine/scene/Asset.h"

namespace ZeltDev::Extensions::IngoingText {

/// A source of text that is composed from data assets. Every read computes the text afresh.
class AbstractIngoingText : public DataAsset {
 public:
  virtual std::string Text() const = 0;

  std::string ToString() const { return Text(); }
  operator std::string() const { return Text(); }
};

/// `format` with each item "{n}" replaced by the text of that input; fails on a malformed format.
std::string FormatWith(std::string_view format,
                       const std::vector<Asset<AbstractIngoingText>>& inputs);

}  // namespace ZeltDev::Extensions::IngoingText

using ZeltDev::Extensions::IngoingText::AbstractIngoingText;
