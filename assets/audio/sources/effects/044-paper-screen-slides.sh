at 0 0 slide 0.55 900 + tremolo 17 30
at 0 -8 swish 0.55 1200 5000
at 0.5 -1 wood 510 0.08
level -3
