at 0 0 wood 240 0.3
at 0 -5 glass 205 0.35
at 0.16 -8 wood 215 0.22
echoing 30
