#include "files/drawing/gif_writer.hpp"

#include <stdexcept>
#include <string>

namespace fraktalas {

namespace {

[[noreturn]] void fail(const StreamSink& sink, int error) {
  sink.throwIfFailed();
  throw std::runtime_error(std::string("giflib: ") + GifErrorString(error));
}

}  // namespace

GifWriter::GifWriter(std::FILE* out) : sink_(out) {
  int error = 0;
  gif_ = EGifOpen(this, write, &error);
  if (gif_ == nullptr) fail(sink_, error);
}

GifWriter::~GifWriter() {
  if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

void GifWriter::check(int result) {
  if (result == GIF_ERROR) fail(sink_, gif_->Error);
}

void GifWriter::close() {
  int error = 0;
  const int result = EGifCloseFile(gif_, &error);
  gif_ = nullptr;
  if (result == GIF_ERROR) fail(sink_, error);
}

int GifWriter::write(GifFileType* gif, const GifByteType* data, int length) {
  GifWriter& writer = *static_cast<GifWriter*>(gif->UserData);
  if (writer.kept_ != nullptr) writer.kept_->insert(writer.kept_->end(), data, data + length);
  return writer.sink_.write(data, static_cast<std::size_t>(length)) ? length : 0;
}

// giflib compresses only from pixels, and its one way to write compressed data as it is,
// EGifPutCode and EGifPutCodeNext, takes it sub-block by sub-block: so the data is kept from our
// own output function while giflib compresses the rows, and handed back to it later. The image
// descriptor before it sets giflib's compressor up afresh every time, so the same pixels under
// a colour map of the same size compress to these same bytes again.
void GifWriter::putRowsKeeping(const GifPixelType* pixels, int stride, int width, int height,
                               CompressedImage& kept) {
  kept.clear();
  kept_ = &kept;
  struct StopKeeping {
    GifWriter& writer;
    ~StopKeeping() { writer.kept_ = nullptr; }
  } stop{*this};
  putRows(pixels, stride, width, height);
}

void GifWriter::putRows(const GifPixelType* pixels, int stride, int width, int height) {
  std::vector<GifPixelType> row(static_cast<std::size_t>(width));  // giflib masks the row in place
  for (int y = 0; y < height; ++y) {
    const GifPixelType* from = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    row.assign(from, from + width);
    check(EGifPutLine(gif_, row.data(), width));
  }
}

void GifWriter::putCompressed(const CompressedImage& data, int codeSize) {
  std::size_t at = 0;
  while (at < data.size() && data[at] != 0 && at + data[at] < data.size()) {
    check(at == 0 ? EGifPutCode(gif_, codeSize, &data[at]) : EGifPutCodeNext(gif_, &data[at]));
    at += data[at] + 1u;
  }
  check(EGifPutCodeNext(gif_, nullptr));
}

}  // namespace fraktalas
