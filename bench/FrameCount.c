// Counts the pictures that a program shows, for bench/idle: loaded before SDL, it writes the count so far to the file
// named by FRAME_COUNT_FILE each time the window is shown a new picture.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

typedef struct SDL_Window SDL_Window;

void SDL_GL_SwapWindow(SDL_Window* window) {
  static void (*show)(SDL_Window*);
  static long shown;
  static int file = -2;
  if (!show) show = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  show(window);
  if (file == -2) {
    const char* name = getenv("FRAME_COUNT_FILE");
    file = name ? open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
  }
  if (file < 0) return;
  char line[32];
  const int length = snprintf(line, sizeof line, "%20ld\n", ++shown);
  if (pwrite(file, line, (size_t)length, 0) != length) file = -1;
}
