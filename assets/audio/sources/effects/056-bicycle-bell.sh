every 0 0.055 4 0 bell 2350 0.6
every 0.4 0.055 4 0 bell 2350 0.9
level -3
