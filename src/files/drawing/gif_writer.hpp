// giflib's encoder on a stream, and the one thing it is asked beyond its own calls: to write the
// compressed data of an image again under another image descriptor.
#pragma once

#include <gif_lib.h>

#include <cstdio>
#include <vector>

#include "files/drawing/stream_sink.hpp"

namespace fraktalas {

// An image's compressed data as giflib writes it after the code size: its sub-blocks (a length
// byte, then that many bytes) and the empty sub-block that ends them.
using CompressedImage = std::vector<GifByteType>;

// The encoder, closed (and freed) exactly once. Every call of giflib goes through check, which
// throws when it fails: StreamWriteError when the stream refused a write, else std::runtime_error
// with giflib's message.
class GifWriter {
 public:
  explicit GifWriter(std::FILE* out);
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;
  ~GifWriter();

  GifFileType* get() { return gif_; }
  void check(int result);
  void close();

  // The rows of the image whose descriptor was just put (stride pixels apart), compressed by
  // giflib.
  void putRows(const GifPixelType* pixels, int stride, int width, int height);
  // The same, the data that giflib writes for them kept in kept.
  void putRowsKeeping(const GifPixelType* pixels, int stride, int width, int height,
                      CompressedImage& kept);
  // Data kept from an image of the same size and the same number of colours, written as it is as
  // the data of the image whose descriptor was just put.
  void putCompressed(const CompressedImage& data, int codeSize);

 private:
  static int write(GifFileType* gif, const GifByteType* data, int length);

  StreamSink sink_;
  GifFileType* gif_ = nullptr;
  CompressedImage* kept_ = nullptr;
};

}  // namespace fraktalas
