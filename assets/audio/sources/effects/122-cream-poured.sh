at 0 -6 metal 900 0.12
at 0.08 0 bubbles 0.8 40 380
at 0.08 -16 hiss 0.8 700 3000
level -2
