at 0 0 metal 240 0.22
at 0.07 -8 metal 310 0.14
at 0.08 -9 bubbles 0.4 30 420
at 0.2 -16 hiss 0.6 3000 8000
level -1
