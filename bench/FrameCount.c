// Counts the pictures that a program shows, for bench/idle: loaded before SDL, it writes the count so far to the file
// named by FRAME_COUNT_FILE each time the window is shown a new picture. That is a swap of its buffers, or, where the
// window keeps its picture and is shown only the boxes that changed, the flush that sends the boxes put since the last
// one to the display.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

typedef struct SDL_Window SDL_Window;
typedef struct _XDisplay Display;
typedef struct _XGC* GC;
typedef struct _XImage XImage;
typedef unsigned long Drawable;

// Whether pixels went to the display since the last picture was counted.
static int put;

static void* Real(const char* library, const char* name) {
  void* opened = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  return dlsym(opened ? opened : RTLD_NEXT, name);
}

static void Shown(void) {
  static long shown;
  static int file = -2;
  if (file == -2) {
    const char* name = getenv("FRAME_COUNT_FILE");
    file = name ? open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
  }
  if (file < 0) return;
  char line[32];
  const int length = snprintf(line, sizeof line, "%20ld\n", ++shown);
  if (pwrite(file, line, (size_t)length, 0) != length) file = -1;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  static void (*show)(SDL_Window*);
  if (!show) show = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  show(window);
  put = 0;
  Shown();
}

int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int fromX, int fromY, int x, int y,
              unsigned width, unsigned height) {
  static int (*send)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned);
  if (!send)
    send = (int (*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned))Real("libX11.so.6",
                                                                                                  "XPutImage");
  put = 1;
  return send(display, drawable, gc, image, fromX, fromY, x, y, width, height);
}

int XShmPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int fromX, int fromY, int x, int y,
                 unsigned width, unsigned height, int tell) {
  static int (*send)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned, int);
  if (!send)
    send = (int (*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned, int))Real("libXext.so.6",
                                                                                                       "XShmPutImage");
  put = 1;
  return send(display, drawable, gc, image, fromX, fromY, x, y, width, height, tell);
}

int XFlush(Display* display) {
  static int (*flush)(Display*);
  if (!flush) flush = (int (*)(Display*))Real("libX11.so.6", "XFlush");
  const int done = flush(display);
  if (put) Shown();
  put = 0;
  return done;
}
