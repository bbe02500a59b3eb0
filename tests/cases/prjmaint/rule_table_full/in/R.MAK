.X1.OBJ:
  show rule 1

.X2.OBJ:
  show rule 2

.X3.OBJ:
  show rule 3

.X4.OBJ:
  show rule 4

.X5.OBJ:
  show rule 5

.X6.OBJ:
  show rule 6

.X7.OBJ:
  show rule 7

.X8.OBJ:
  show rule 8

.X9.OBJ:
  show rule 9

.X10.OBJ:
  show rule 10

.X11.OBJ:
  show rule 11

.X12.OBJ:
  show rule 12

.X13.OBJ:
  show rule 13

.X14.OBJ:
  show rule 14

.X15.OBJ:
  show rule 15

.X16.OBJ:
  show rule 16

.X17.OBJ:
  show rule 17

.X18.OBJ:
  show rule 18

.X19.OBJ:
  show rule 19

.X20.OBJ:
  show rule 20

.X21.OBJ:
  show rule 21

.X22.OBJ:
  show rule 22

.X23.OBJ:
  show rule 23

.X24.OBJ:
  show rule 24

.X25.OBJ:
  show rule 25

.X26.OBJ:
  show rule 26

.X27.OBJ:
  show rule 27

.X28.OBJ:
  show rule 28

.X29.OBJ:
  show rule 29

.X30.OBJ:
  show rule 30

.X31.OBJ:
  show rule 31

.X32.OBJ:
  show rule 32

.X33.OBJ:
  show rule 33

.X34.OBJ:
  show rule 34

.X35.OBJ:
  show rule 35

.X36.OBJ:
  show rule 36

.X37.OBJ:
  show rule 37

.X38.OBJ:
  show rule 38

.X39.OBJ:
  show rule 39

.X40.OBJ:
  show rule 40

.X41.OBJ:
  show rule 41

.X42.OBJ:
  show rule 42

.X43.OBJ:
  show rule 43

.X44.OBJ:
  show rule 44

.X45.OBJ:
  show rule 45

.X46.OBJ:
  show rule 46

.X47.OBJ:
  show rule 47

.X48.OBJ:
  show rule 48

.X49.OBJ:
  show rule 49

.X50.OBJ:
  show rule 50

.X51.OBJ:
  show rule 51

.X52.OBJ:
  show rule 52

.X53.OBJ:
  show rule 53

.X54.OBJ:
  show rule 54

.X55.OBJ:
  show rule 55

.X56.OBJ:
  show rule 56

.X57.OBJ:
  show rule 57

.X58.OBJ:
  show rule 58

.X59.OBJ:
  show rule 59

.X60.OBJ:
  show rule 60

.X61.OBJ:
  show rule 61

.X62.OBJ:
  show rule 62

.X63.OBJ:
  show rule 63

.X64.OBJ:
  show rule 64

.X65.OBJ:
  show rule 65

.X66.OBJ:
  show rule 66

.X67.OBJ:
  show rule 67

.X68.OBJ:
  show rule 68

.X69.OBJ:
  show rule 69

.X70.OBJ:
  show rule 70

.X71.OBJ:
  show rule 71

.X72.OBJ:
  show rule 72

.X73.OBJ:
  show rule 73

.X74.OBJ:
  show rule 74

.X75.OBJ:
  show rule 75

.X76.OBJ:
  show rule 76

.X77.OBJ:
  show rule 77

.X78.OBJ:
  show rule 78

.X79.OBJ:
  show rule 79

.X80.OBJ:
  show rule 80

.X81.OBJ:
  show rule 81

.X82.OBJ:
  show rule 82

.X83.OBJ:
  show rule 83

.X84.OBJ:
  show rule 84

.X85.OBJ:
  show rule 85

.X86.OBJ:
  show rule 86

.X87.OBJ:
  show rule 87

.X88.OBJ:
  show rule 88

.X89.OBJ:
  show rule 89

.X90.OBJ:
  show rule 90

.X91.OBJ:
  show rule 91

.X92.OBJ:
  show rule 92

.X93.OBJ:
  show rule 93

.X94.OBJ:
  show rule 94

.X95.OBJ:
  show rule 95

.X96.OBJ:
  show rule 96

.X97.OBJ:
  show rule 97

.X98.OBJ:
  show rule 98

.X99.OBJ:
  show rule 99

.X100.OBJ:
  show rule 100

T.OBJ: T.X100

.X101.OBJ:
  show never

U.OBJ: U.X1

