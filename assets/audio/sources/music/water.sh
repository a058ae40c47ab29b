# A steady stream: two stretches that fade into each other, the second running over the loop's end.
loop 16
stretch() { echo + trim "$1" 10 fade q 2 10 2; }
at 0 -5 air 11 300 5000 $(stretch 0.5)
at 8 -5 air 11 300 5000 $(stretch 0.5)
at 0 0 bubbles 16 200 950 $(stretch 0.6)
at 8 0 bubbles 16 200 950 $(stretch 0.6)
at 0 -6 bubbles 16 25 380 $(stretch 0.6)
at 8 -6 bubbles 16 25 380 $(stretch 0.6)
