at 0 -5 slide 0.2 1300
at 0.2 0 wood 620 0.12
at 0.5 -5 wood 540 0.1
echoing 35
level -3
