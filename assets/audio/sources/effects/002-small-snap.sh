at 0 0 click 3000
at 0.012 -3 wood 900 0.08
at 0.06 -10 click 2200
