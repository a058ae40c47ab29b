at 0 -2 slide 0.45 680 + tremolo 24 60
at 0.42 0 wood 360 0.1
at 0.42 -14 glass 1700 0.2
level -2
