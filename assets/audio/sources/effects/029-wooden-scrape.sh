at 0 -3 slide 0.2 480
at 0.2 -1 slide 0.26 400
at 0.42 0 wood 200 0.12
level -1
