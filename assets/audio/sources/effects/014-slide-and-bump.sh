at 0 -3 slide 0.6 330
at 0 -14 clatter 0.55 30 800
at 0.52 0 wood 135 0.22
echoing 25
