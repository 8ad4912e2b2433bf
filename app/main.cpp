#include <cstdio>

int main() {
  std::puts("brumlo");
  return 0;
}
