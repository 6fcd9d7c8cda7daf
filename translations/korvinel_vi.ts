<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>Tên của âm thanh này trong cài đặt âm thanh của màn hình nền: tiếng gảy một hạt bàn tính</translatorcomment>
        <translation>Tiếng gảy hạt</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>Tên nhãn chữ số dưới mỗi cột, trình đọc màn hình đọc lên; %1 là số thứ tự của cột tính từ phải. Cột ở đây không phải một hàng (hàng đơn vị, hàng chục): mỗi cột tự nó có giá trị từ 0 đến 15, và giá trị các cột được cộng lại</translatorcomment>
        <translation>Cột %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>Mô tả nhãn chữ số, trình đọc màn hình đọc lên</translatorcomment>
        <translation>Giá trị của cột %1 (đếm từ bên phải)</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>Tên vùng vẽ bàn tính, trình đọc màn hình đọc lên</translatorcomment>
        <translation>Bàn tính</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>Nút bên cạnh: ẩn các chữ số dưới cột để học sinh tập đọc số chỉ bằng các hạt. Nút chứa được hai dòng ngắn</translatorcomment>
        <translation>Ẩ&amp;n các số
dưới cột</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>Nút bên cạnh: hiện lại các chữ số dưới cột</translatorcomment>
        <translation>&amp;Xem các số
dưới cột</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>Nút bên cạnh: hiện các cột và tổng trong hệ 16 (hệ thập lục phân)</translatorcomment>
        <translation>Đổi sang
&amp;hệ 16</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>Nút bên cạnh, hiện khi đang ở hệ 16: trở về hệ 10</translatorcomment>
        <translation>&amp;Quay về
hệ 10</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>Nút nhỏ: bàn tính mới, mọi hạt về chỗ cũ. Chỉ chứa được một từ ngắn</translatorcomment>
        <translation>Đặt &amp;lại</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>Nút nhỏ: chào tạm biệt rồi đóng chương trình. Chỉ chứa được một từ ngắn</translatorcomment>
        <translation>Th&amp;oát</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>Chữ nhỏ phía trên ô số: đang ở hệ 10 (thập phân)</translatorcomment>
        <translation>Hệ 10</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>Chữ nhỏ phía trên ô số: đang ở hệ 16 (thập lục phân)</translatorcomment>
        <translation>Hệ 16</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>Trình đơn duy nhất trên thanh trình đơn. Phím truy cập là một chữ cái không dấu trong từ, gõ cùng Alt trên bàn phím QWERTY (chữ có dấu cần bộ gõ nên không dùng)</translatorcomment>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>Mục của trình đơn «Tệp»: mở một bàn tính mới, trống (F1)</translatorcomment>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>Mục của trình đơn «Tệp»: chào tạm biệt rồi đóng chương trình (F2)</translatorcomment>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>Tên nút nhỏ phía trên mỗi cột, trình đọc màn hình đọc lên; mỗi hạt trên có giá trị 5</translatorcomment>
        <translation>Cột %1, hạt trên</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>Tên nút nhỏ phía dưới mỗi cột, trình đọc màn hình đọc lên; mỗi hạt dưới có giá trị 1</translatorcomment>
        <translation>Cột %1, hạt dưới</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>Tên ô số ở góc dưới bên phải, trình đọc màn hình đọc lên; trong ô là tổng của mọi cột</translatorcomment>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>Mô tả ô số; «Hệ 16» giống chữ trên nút đó</translatorcomment>
        <translation>Tổng của tất cả các cột. Gõ một số trong hệ 10 rồi bấm “Đổi sang hệ 16” để xem số đó trong hệ 16.</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Lesson &amp;1: a lower bead is 1</source>
        <extracomment>Lessons menu item: a lower bead is worth 1, counting up to 5 on one rod</extracomment>
        <translation>Bài &amp;1: hạt dưới là 1</translation>
    </message>
    <message>
        <source>Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them.</source>
        <extracomment>Lessons: said at the end of lesson 1</extracomment>
        <translation>Giỏi lắm! Giờ em đã biết: mỗi hạt dưới là 1, và một cột đếm được đến 5 bằng các hạt đó.</translation>
    </message>
    <message>
        <source>Each bead below the beam is worth 1. Click the button under rod 1 once: one bead goes up to the beam.</source>
        <extracomment>Lessons, lesson 1, step 1</extracomment>
        <translation>Mỗi hạt dưới thanh ngang có giá trị 1. Bấm nút dưới cột 1 một lần: một hạt đi lên sát thanh ngang.</translation>
    </message>
    <message>
        <source>Right! One bead at the beam makes 1.</source>
        <extracomment>Lessons, lesson 1, step 1 done</extracomment>
        <translation>Đúng rồi! Một hạt sát thanh ngang là 1.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 3. Click until three beads are up at the beam.</source>
        <extracomment>Lessons, lesson 1, step 2</extracomment>
        <translation>Bây giờ hãy làm cho cột 1 có giá trị 3. Bấm cho đến khi ba hạt lên sát thanh ngang.</translation>
    </message>
    <message>
        <source>Right! Three lower beads make 3.</source>
        <extracomment>Lessons, lesson 1, step 2 done</extracomment>
        <translation>Đúng rồi! Ba hạt dưới là 3.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 5: push up all five lower beads.</source>
        <extracomment>Lessons, lesson 1, step 3</extracomment>
        <translation>Bây giờ hãy làm cho cột 1 có giá trị 5: bấm cho đến khi cả năm hạt dưới lên sát thanh ngang.</translation>
    </message>
    <message>
        <source>Right! Five lower beads make 5. That is all the lower beads of a rod.</source>
        <extracomment>Lessons, lesson 1, step 3 done</extracomment>
        <translation>Đúng rồi! Năm hạt dưới là 5. Đó là tất cả các hạt dưới của một cột.</translation>
    </message>
    <message>
        <source>Lesson &amp;2: the beads come back</source>
        <extracomment>Lessons menu item: after 5, the lower beads come back down one by one</extracomment>
        <translation>Bài &amp;2: các hạt quay về</translation>
    </message>
    <message>
        <source>Well done! Now you know: after 5, each click takes one lower bead back down, until the rod shows 0.</source>
        <extracomment>Lessons: said at the end of lesson 2</extracomment>
        <translation>Giỏi lắm! Giờ em đã biết: sau 5, mỗi lần bấm đưa một hạt dưới đi xuống lại, cho đến khi cột có giá trị 0.</translation>
    </message>
    <message>
        <source>All five lower beads of rod 1 are up. Click the button under rod 1 once more, and watch.</source>
        <extracomment>Lessons, lesson 2, step 1</extracomment>
        <translation>Cả năm hạt dưới của cột 1 đều đã lên. Bấm nút dưới cột 1 thêm một lần nữa, rồi nhìn nhé.</translation>
    </message>
    <message>
        <source>Right! One bead came back down. Rod 1 shows 4.</source>
        <extracomment>Lessons, lesson 2, step 1 done</extracomment>
        <translation>Đúng rồi! Một hạt đã đi xuống lại. Cột 1 có giá trị 4.</translation>
    </message>
    <message>
        <source>Keep clicking under rod 1 until it shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2</extracomment>
        <translation>Bấm tiếp dưới cột 1 cho đến khi cột có giá trị 2.</translation>
    </message>
    <message>
        <source>Right! Each click took one bead down. Rod 1 shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2 done</extracomment>
        <translation>Đúng rồi! Mỗi lần bấm đưa một hạt xuống. Cột 1 có giá trị 2.</translation>
    </message>
    <message>
        <source>Now click until no lower bead is up and rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 2, step 3</extracomment>
        <translation>Bây giờ bấm cho đến khi cả năm hạt dưới đã xuống hết và cột 1 có giá trị 0.</translation>
    </message>
    <message>
        <source>Right! All the beads are back down. Rod 1 shows 0 again.</source>
        <extracomment>Lessons, lesson 2, step 3 done</extracomment>
        <translation>Đúng rồi! Tất cả các hạt đã xuống lại. Cột 1 lại có giá trị 0.</translation>
    </message>
    <message>
        <source>Lesson &amp;3: an upper bead is 5</source>
        <extracomment>Lessons menu item: an upper bead is worth 5, two make 10</extracomment>
        <translation>Bài &amp;3: hạt trên là 5</translation>
    </message>
    <message>
        <source>Well done! Now you know: each upper bead is 5, two make 10, and they go back up one at a time.</source>
        <extracomment>Lessons: said at the end of lesson 3</extracomment>
        <translation>Giỏi lắm! Giờ em đã biết: mỗi hạt trên là 5, hai hạt là 10, và chúng đi lên lại từng hạt một.</translation>
    </message>
    <message>
        <source>Each bead above the beam is worth 5. Click the button above rod 1 once: one bead comes down to the beam.</source>
        <extracomment>Lessons, lesson 3, step 1</extracomment>
        <translation>Mỗi hạt ở phía trên thanh ngang có giá trị 5. Bấm nút ở phía trên cột 1 một lần: một hạt đi xuống sát thanh ngang.</translation>
    </message>
    <message>
        <source>Right! One upper bead makes 5.</source>
        <extracomment>Lessons, lesson 3, step 1 done</extracomment>
        <translation>Đúng rồi! Một hạt trên là 5.</translation>
    </message>
    <message>
        <source>Click the button above rod 1 once more. How much do two upper beads make?</source>
        <extracomment>Lessons, lesson 3, step 2</extracomment>
        <translation>Bấm nút trên cột 1 thêm một lần nữa. Hai hạt trên là bao nhiêu?</translation>
    </message>
    <message>
        <source>Right! Two upper beads make 10.</source>
        <extracomment>Lessons, lesson 3, step 2 done</extracomment>
        <translation>Đúng rồi! Hai hạt trên là 10.</translation>
    </message>
    <message>
        <source>Now keep clicking above rod 1: the upper beads go back up, one at a time, until rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3</extracomment>
        <translation>Bây giờ bấm tiếp nút phía trên cột 1: các hạt trên đi lên lại từng hạt một, cho đến khi cột 1 có giá trị 0.</translation>
    </message>
    <message>
        <source>Right! Both upper beads are back up. Rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3 done</extracomment>
        <translation>Đúng rồi! Cả hai hạt trên đã lên lại. Cột 1 có giá trị 0.</translation>
    </message>
    <message>
        <source>Lesson &amp;4: fives and ones together</source>
        <extracomment>Lessons menu item: upper and lower beads together make 7, 12 and 15</extracomment>
        <translation>Bài &amp;4: hạt năm và hạt một cùng nhau</translation>
    </message>
    <message>
        <source>Well done! Now you know: a rod adds up its upper beads and its lower beads, from 0 to 15.</source>
        <extracomment>Lessons: said at the end of lesson 4</extracomment>
        <translation>Giỏi lắm! Giờ em đã biết: một cột cộng các hạt trên và các hạt dưới của nó, từ 0 đến 15.</translation>
    </message>
    <message>
        <source>Make 7 on rod 1: one upper bead is 5, and two lower beads are 2 more.</source>
        <extracomment>Lessons, lesson 4, step 1</extracomment>
        <translation>Làm số 7 trên cột 1: một hạt trên là 5, và hai hạt dưới thêm 2 nữa.</translation>
    </message>
    <message>
        <source>Right! 5 and 2 make 7.</source>
        <extracomment>Lessons, lesson 4, step 1 done</extracomment>
        <translation>Đúng rồi! 5 và 2 là 7.</translation>
    </message>
    <message>
        <source>Now make 12 on rod 2: two upper beads are 10. How many lower beads make 2 more?</source>
        <extracomment>Lessons, lesson 4, step 2</extracomment>
        <translation>Bây giờ làm số 12 trên cột 2: hai hạt trên là 10. Cần mấy hạt dưới để thêm 2?</translation>
    </message>
    <message>
        <source>Right! 10 and 2 make 12.</source>
        <extracomment>Lessons, lesson 4, step 2 done</extracomment>
        <translation>Đúng rồi! 10 và 2 là 12.</translation>
    </message>
    <message>
        <source>Now make 15 on rod 1: both upper beads and all five lower beads.</source>
        <extracomment>Lessons, lesson 4, step 3</extracomment>
        <translation>Bây giờ làm số 15 trên cột 1: cả hai hạt trên và cả năm hạt dưới.</translation>
    </message>
    <message>
        <source>Right! 10 and 5 make 15. That is the most one rod can show.</source>
        <extracomment>Lessons, lesson 4, step 3 done</extracomment>
        <translation>Đúng rồi! 10 và 5 là 15. Đó là số lớn nhất một cột có thể có.</translation>
    </message>
    <message>
        <source>Lesson &amp;5: reading the beads</source>
        <extracomment>Lessons menu item: reading a rod&apos;s beads while its number is hidden</extracomment>
        <translation>Bài &amp;5: đọc các hạt</translation>
    </message>
    <message>
        <source>Well done! Now you can read a rod without its number: first the fives, then the ones.</source>
        <extracomment>Lessons: said at the end of lesson 5</extracomment>
        <translation>Giỏi lắm! Giờ em đọc được một cột mà không cần số của nó: trước tiên các hạt năm, sau đó các hạt một.</translation>
    </message>
    <message>
        <source>The numbers are hidden. Look at rod 1: only the beads at the beam count, an upper one 5 and a lower one 1. Type what rod 1 shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 1</extracomment>
        <translation>Các số đã được ẩn. Nhìn cột 1: mỗi hạt trên sát thanh ngang là 5, mỗi hạt dưới sát thanh ngang là 1. Gõ giá trị của cột 1, rồi bấm Kiểm tra.</translation>
    </message>
    <message>
        <source>Right! 5 and 3 make 8.</source>
        <extracomment>Lessons, lesson 5, step 1 done</extracomment>
        <translation>Đúng rồi! 5 và 3 là 8.</translation>
    </message>
    <message>
        <source>Not yet. Count again: 5 for the upper bead, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 1: a wrong answer</extracomment>
        <translation>Chưa đúng. Đếm lại nhé: 5 cho hạt trên, rồi 1 cho mỗi hạt dưới sát thanh ngang.</translation>
    </message>
    <message>
        <source>Count rod 1 again: first the fives, then the ones. Type what it shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 2</extracomment>
        <translation>Đếm lại cột 1: trước tiên các hạt năm, sau đó các hạt một. Gõ giá trị của cột, rồi bấm Kiểm tra.</translation>
    </message>
    <message>
        <source>Right! 10 and 1 make 11.</source>
        <extracomment>Lessons, lesson 5, step 2 done</extracomment>
        <translation>Đúng rồi! 10 và 1 là 11.</translation>
    </message>
    <message>
        <source>Not yet. Two upper beads make 10. Then add the lower bead.</source>
        <extracomment>Lessons, lesson 5, step 2: a wrong answer</extracomment>
        <translation>Chưa đúng. Hai hạt trên là 10. Rồi cộng thêm hạt dưới.</translation>
    </message>
    <message>
        <source>Now look at rod 3, with the mark under it. What does it show?</source>
        <extracomment>Lessons, lesson 5, step 3</extracomment>
        <translation>Bây giờ nhìn cột 3, cột có dấu ở dưới. Cột đó có giá trị bao nhiêu?</translation>
    </message>
    <message>
        <source>Right! 10 and 4 make 14.</source>
        <extracomment>Lessons, lesson 5, step 3 done</extracomment>
        <translation>Đúng rồi! 10 và 4 là 14.</translation>
    </message>
    <message>
        <source>Not yet. Count the upper beads of rod 3 first, 5 each, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 3: a wrong answer</extracomment>
        <translation>Chưa đúng. Đếm các hạt trên của cột 3 trước, mỗi hạt là 5, rồi 1 cho mỗi hạt dưới sát thanh ngang.</translation>
    </message>
    <message>
        <source>Press View Answers: do the numbers say what you counted?</source>
        <extracomment>Lessons, lesson 5, step 4</extracomment>
        <translation>Bấm nút «Xem các số dưới cột»: các số có giống với số em đếm không?</translation>
    </message>
    <message>
        <source>Right! The numbers are back: rod 3 shows 14, as you counted.</source>
        <extracomment>Lessons, lesson 5, step 4 done</extracomment>
        <translation>Đúng rồi! Các số đã hiện lại: cột 3 có giá trị 14, đúng như em đếm.</translation>
    </message>
    <message>
        <source>Lesson &amp;6: after 9 come A to F</source>
        <extracomment>Lessons menu item: 10 to 15 written as one hexadecimal digit, A to F</extracomment>
        <translation>Bài &amp;6: sau 9 là A đến F</translation>
    </message>
    <message>
        <source>Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F.</source>
        <extracomment>Lessons: said at the end of lesson 6</extracomment>
        <translation>Giỏi lắm! Giờ em đã biết: trong hệ 16, các số từ 10 đến 15 là các chữ số A, B, C, D, E và F.</translation>
    </message>
    <message>
        <source>Rod 1 shows 9. Click the button under rod 1 once to make 10.</source>
        <extracomment>Lessons, lesson 6, step 1</extracomment>
        <translation>Cột 1 có giá trị 9. Bấm nút dưới cột 1 một lần để được 10.</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 10. That is two digits for one rod.</source>
        <extracomment>Lessons, lesson 6, step 1 done</extracomment>
        <translation>Đúng rồi! Cột 1 có giá trị 10. Đó là hai chữ số cho một cột.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: it writes every rod with one digit.</source>
        <extracomment>Lessons, lesson 6, step 2</extracomment>
        <translation>Bấm nút Đổi sang hệ 16: nút này viết mỗi cột bằng một chữ số.</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, 10 is the digit A.</source>
        <extracomment>Lessons, lesson 6, step 2 done</extracomment>
        <translation>Đúng rồi! Trong hệ 16, số 10 là chữ số A.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 15, the most it can.</source>
        <extracomment>Lessons, lesson 6, step 3</extracomment>
        <translation>Bây giờ làm cho cột 1 có giá trị 15, số lớn nhất của nó.</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 15.</source>
        <extracomment>Lessons, lesson 6, step 3 done</extracomment>
        <translation>Đúng rồi! Cột 1 có giá trị 15.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button again. Which digit is 15?</source>
        <extracomment>Lessons, lesson 6, step 4</extracomment>
        <translation>Bấm nút Đổi sang hệ 16 một lần nữa. Số 15 là chữ số nào?</translation>
    </message>
    <message>
        <source>Right! 15 is the digit F. After 9 come A, B, C, D, E and F.</source>
        <extracomment>Lessons, lesson 6, step 4 done</extracomment>
        <translation>Đúng rồi! Số 15 là chữ số F. Sau 9 là A, B, C, D, E và F.</translation>
    </message>
    <message>
        <source>Press the Base 10 button to go back to the numbers you know.</source>
        <extracomment>Lessons, lesson 6, step 5</extracomment>
        <translation>Bấm nút Quay về hệ 10 để trở lại những số em đã biết.</translation>
    </message>
    <message>
        <source>Right! In Base 10, rod 1 shows 15 again.</source>
        <extracomment>Lessons, lesson 6, step 5 done</extracomment>
        <translation>Đúng rồi! Trong hệ 10, cột 1 lại có giá trị 15.</translation>
    </message>
    <message>
        <source>Lesson &amp;7: the box adds up</source>
        <extracomment>Lessons menu item: the box at the right adds up all the rods</extracomment>
        <translation>Bài &amp;7: ô tổng cộng các cột</translation>
    </message>
    <message>
        <source>Well done! Now you know: the box adds up all the rods, in Base 10 and in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 7</extracomment>
        <translation>Giỏi lắm! Giờ em đã biết: ô tổng cộng tất cả các cột lại, trong hệ 10 và trong hệ 16.</translation>
    </message>
    <message>
        <source>The box at the right adds up all the rods: 3 and 4 make 7. Now make rod 1 show 5, and look at the box.</source>
        <extracomment>Lessons, lesson 7, step 1</extracomment>
        <translation>Ô tổng bên phải cộng tất cả các cột: 3 và 4 là 7. Bây giờ làm cho cột 1 có giá trị 5, rồi nhìn ô tổng.</translation>
    </message>
    <message>
        <source>Right! 5 and 4 make 9, and the box shows 9.</source>
        <extracomment>Lessons, lesson 7, step 1 done</extracomment>
        <translation>Đúng rồi! 5 và 4 là 9, và ô tổng hiện 9.</translation>
    </message>
    <message>
        <source>Now make rod 2 show 8. What will the box show?</source>
        <extracomment>Lessons, lesson 7, step 2</extracomment>
        <translation>Bây giờ làm cho cột 2 có giá trị 8. Ô tổng sẽ hiện số mấy?</translation>
    </message>
    <message>
        <source>Right! 5 and 8 make 13, and the box shows 13.</source>
        <extracomment>Lessons, lesson 7, step 2 done</extracomment>
        <translation>Đúng rồi! 5 và 8 là 13, và ô tổng hiện 13.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: the box writes 13 in hexadecimal.</source>
        <extracomment>Lessons, lesson 7, step 3</extracomment>
        <translation>Bấm nút Đổi sang hệ 16: ô tổng viết 13 trong hệ 16.</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, the box shows D: the digit for 13.</source>
        <extracomment>Lessons, lesson 7, step 3 done</extracomment>
        <translation>Đúng rồi! Trong hệ 16, ô tổng hiện D: chữ số của 13.</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods in Base 10 again.</source>
        <extracomment>Lessons, lesson 7, step 4</extracomment>
        <translation>Bấm nút Quay về hệ 10: ô tổng lại cộng các cột trong hệ 10.</translation>
    </message>
    <message>
        <source>Right! The box shows 13 again.</source>
        <extracomment>Lessons, lesson 7, step 4 done</extracomment>
        <translation>Đúng rồi! Ô tổng lại hiện 13.</translation>
    </message>
    <message>
        <source>Lesson &amp;8: the box changes numbers</source>
        <extracomment>Lessons menu item: a number typed into the box, shown in hexadecimal</extracomment>
        <translation>Bài &amp;8: ô tổng đổi số</translation>
    </message>
    <message>
        <source>Well done! Now you know: type a number into the box, press HexaDecimal, and the box writes it in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 8</extracomment>
        <translation>Giỏi lắm! Giờ em đã biết: gõ một số vào ô tổng, bấm Đổi sang hệ 16, và ô tổng viết số đó trong hệ 16.</translation>
    </message>
    <message>
        <source>You can type a number into the box. Click the box, type 202, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 1</extracomment>
        <translation>Em có thể gõ một số vào ô tổng. Bấm vào ô tổng, gõ 202, rồi bấm nút Đổi sang hệ 16.</translation>
    </message>
    <message>
        <source>Right! 202 in hexadecimal is CA.</source>
        <extracomment>Lessons, lesson 8, step 1 done</extracomment>
        <translation>Đúng rồi! 202 trong hệ 16 là CA.</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods again. They are all 0.</source>
        <extracomment>Lessons, lesson 8, step 2</extracomment>
        <translation>Bấm nút Quay về hệ 10: ô tổng lại cộng các cột. Tất cả đều là 0.</translation>
    </message>
    <message>
        <source>Right! The box shows 0, the sum of the rods.</source>
        <extracomment>Lessons, lesson 8, step 2 done</extracomment>
        <translation>Đúng rồi! Ô tổng hiện 0, là tổng của các cột.</translation>
    </message>
    <message>
        <source>Now type 255 into the box, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 3</extracomment>
        <translation>Bây giờ gõ 255 vào ô tổng, rồi bấm nút Đổi sang hệ 16.</translation>
    </message>
    <message>
        <source>Right! 255 in hexadecimal is FF.</source>
        <extracomment>Lessons, lesson 8, step 3 done</extracomment>
        <translation>Đúng rồi! 255 trong hệ 16 là FF.</translation>
    </message>
    <message>
        <source>Lesson %1, step %2 of %3</source>
        <extracomment>Lessons: the lesson&apos;s number, the step at hand and how many steps the lesson has</extracomment>
        <translation>Bài %1, bước %2 trên %3</translation>
    </message>
    <message numerus="yes">
        <source>Yes! Rod %1 shows %2 now. %n more to go.</source>
        <extracomment>Lessons: a click that brings the rod nearer the step&apos;s number; %n: the clicks still to make</extracomment>
        <translation>
            <numerusform>Đúng! Cột %1 bây giờ có giá trị %2. Còn %n lần bấm nữa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once all five lower beads are up, they come back down one by one.</source>
        <extracomment>Lessons: a lower bead took the rod past the step&apos;s number; the lower beads go on round</extracomment>
        <translation>Cột %1 bây giờ có giá trị %2, mà bước này cần %3. Bấm tiếp nhé: khi cả năm hạt dưới đã lên, chúng đi xuống lại từng hạt một.</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once both upper beads are down, they go back up one by one.</source>
        <extracomment>Lessons: an upper bead took the rod past the step&apos;s number; the upper beads go on round</extracomment>
        <translation>Cột %1 bây giờ có giá trị %2, mà bước này cần %3. Bấm tiếp nhé: khi cả hai hạt trên đã xuống, chúng đi lên lại từng hạt một.</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: the beads come back one by one.</source>
        <extracomment>Lessons: a bead took the rod past the step&apos;s number, upper and lower beads both in use</extracomment>
        <translation>Cột %1 bây giờ có giá trị %2, mà bước này cần %3. Bấm tiếp nhé: các hạt quay về từng hạt một.</translation>
    </message>
    <message>
        <source>That was rod %1. This step is about rod %2, with the mark under it. The bead went back.</source>
        <extracomment>Lessons: a bead of another rod than the step&apos;s; it went back where it was</extracomment>
        <translation>Đó là cột %1. Bước này nói về cột %2, cột có dấu ở dưới. Hạt đã trở về chỗ cũ.</translation>
    </message>
    <message>
        <source>That was an upper bead, worth 5. This step uses the lower beads, below the beam. The bead went back.</source>
        <extracomment>Lessons: an upper bead, in a step about the lower beads; it went back where it was</extracomment>
        <translation>Đó là một hạt trên, có giá trị 5. Bước này dùng các hạt dưới, ở dưới thanh ngang. Hạt đã trở về chỗ cũ.</translation>
    </message>
    <message>
        <source>That was a lower bead, worth 1. This step uses the upper beads, above the beam. The bead went back.</source>
        <translation>Đó là một hạt dưới, có giá trị 1. Bước này dùng các hạt trên, ở trên thanh ngang. Hạt đã trở về chỗ cũ.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the HexaDecimal button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the HexaDecimal button; the bead went back</extracomment>
        <translation>Bước này không cần hạt nào. Hạt đã trở về chỗ cũ. Bấm nút Đổi sang hệ 16.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Base 10 button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Base 10 button; the bead went back</extracomment>
        <translation>Bước này không cần hạt nào. Hạt đã trở về chỗ cũ. Bấm nút Quay về hệ 10.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Hide Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Hide Answers button; the bead went back</extracomment>
        <translation>Bước này không cần hạt nào. Hạt đã trở về chỗ cũ. Bấm nút Ẩn các số dưới cột.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the View Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the View Answers button; the bead went back</extracomment>
        <translation>Bước này không cần hạt nào. Hạt đã trở về chỗ cũ. Bấm nút Xem các số dưới cột.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Type the number in the answer box.</source>
        <extracomment>Lessons: a bead press in a step that asks for a number typed below; the bead went back</extracomment>
        <translation>Bước này không cần hạt nào. Hạt đã trở về chỗ cũ. Gõ số vào ô trả lời.</translation>
    </message>
    <message>
        <source>The box had %1 in it, not %2. Press the Again button, then type %3 into the box.</source>
        <extracomment>Lessons: HexaDecimal was pressed with another number in the box than the step asks for; %1: what the box held</extracomment>
        <translation>Ô tổng có %1, không phải %2. Bấm Thử lại, rồi gõ %3 vào ô tổng.</translation>
    </message>
    <message>
        <source>Type your number in the answer box, then press Check.</source>
        <extracomment>Lessons: Check was pressed with the answer box empty</extracomment>
        <translation>Gõ số của em vào ô trả lời, rồi bấm Kiểm tra.</translation>
    </message>
    <message>
        <source>Watch!</source>
        <extracomment>Lessons: Show me starts moving the beads</extracomment>
        <translation>Nhìn nhé!</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <extracomment>The menu after Practice that starts a lesson</extracomment>
        <translation>&amp;Bài học</translation>
    </message>
    <message>
        <source>&amp;Stop the lesson</source>
        <extracomment>Lessons menu item: ends the lesson, the window is as before</extracomment>
        <translation>&amp;Dừng bài học</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>Accessible name of the strip below the frame that holds the lesson&apos;s step</extracomment>
        <translation>Bài học</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Lesson strip button: the frame plays the step&apos;s moves, one bead at a time</extracomment>
        <translation>&amp;Chỉ cho em</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <extracomment>Lesson strip button: the step before, the frame as that step started</extracomment>
        <translation>Trở &amp;về</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <extracomment>Lesson strip button: this step once more, from its start</extracomment>
        <translation>Thử lạ&amp;i</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Lesson strip button, large, offered once the step is done: the next step</extracomment>
        <translation>Tiế&amp;p</translation>
    </message>
    <message>
        <source>Nex&amp;t lesson</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: the lesson after this one</extracomment>
        <translation>Bài tiếp th&amp;eo</translation>
    </message>
    <message>
        <source>Practi&amp;se this</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: a practice round of what the lesson taught</extracomment>
        <translation>Luyện tập bài nà&amp;y</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>Nút duy nhất của hộp chào tạm biệt trên trang trình duyệt</translatorcomment>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>Hiện trên trang trình duyệt sau lời chào tạm biệt</translatorcomment>
        <translation>Korvinel đã kết thúc.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>Nút trên trang trình duyệt sau lời chào tạm biệt: mở một bàn tính mới</translatorcomment>
        <translation>Bắt đầu lại</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>Gõ câu trả lời vào ô, rồi bấm “Kiểm tra”.</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translation>Chưa đúng: câu trả lời này dài quá.</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>Chưa đúng: câu trả lời không cần dấu cộng hay dấu trừ.</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>Chưa đúng: hãy viết câu trả lời này bằng các chữ số từ 0 đến 9.</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>Chưa đúng: các chữ số hệ 16 gồm các chữ số từ 0 đến 9 và các chữ cái từ A đến F.</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>Chưa đúng: chỉ viết chữ số, không có dấu cách hay dấu chấm ở giữa.</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translation>Hãy đặt %1 trên cột %2.</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>Cột %1 có giá trị bao nhiêu?</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>Cột %1 có giá trị %2. Đó là chữ số nào trong hệ 16?</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>Tất cả các cột cộng lại được bao nhiêu?</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>Tất cả các cột cộng lại được bao nhiêu trong hệ 16?</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>Hãy viết %1 trong hệ 16.</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>Đúng rồi!</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>Chưa đúng: cột %1 có giá trị %2, nhưng đề bài yêu cầu số đó ở cột %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>Chưa đúng: cột %1 có giá trị %2, còn đề bài yêu cầu %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>Chưa đúng: cột %1 có giá trị %2, tức là %3 trong hệ 16; đề bài yêu cầu %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>Chưa đúng: em viết %1; cột %2 có giá trị lớn hơn.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>Chưa đúng: em viết %1; cột %2 có giá trị nhỏ hơn.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>Chưa đúng: em viết %1; tổng các cột lớn hơn.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>Chưa đúng: em viết %1; tổng các cột nhỏ hơn.</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>Cột %1 bây giờ có giá trị %2.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>Đáp án là %1.</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translatorcomment>«Câu», không phải «bài»: «bài» dễ hiểu là cả một bài học</translatorcomment>
        <translation>Câu %1 trong %2 câu</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>%n trên 10 câu đúng ngay lần đầu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>Một số từ 1 đến 9 trên một trong ba cột bên phải; «Cấp độ», vì «Cấp 1» là tiểu học; «từ 1 đến 9» gắn với số, để không đọc thành «cột 1 đến 9»</translatorcomment>
        <translation>Cấp độ &amp;1: đặt số từ 1 đến 9 trên một cột</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>Cấp độ &amp;2: đặt số từ 1 đến 15 trên một cột</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>Cấp độ &amp;3: đọc số trên một cột</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>Cấp độ &amp;4: chữ số hệ 16</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>Cấp độ &amp;5: cộng số trên các cột</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>L&amp;uyện tập</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>&amp;Dừng luyện tập</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>T&amp;rả lời:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>&amp;Kiểm tra</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>&amp;Chỉ cho em</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>&amp;Một lượt nữa</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>Cấp độ tiế&amp;p theo</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>Luyện tập</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>cột mà đề bài nhắc đến</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>Chưa đúng: hãy viết câu trả lời này bằng các chữ số từ 0 đến 9 và các chữ cái từ A đến F.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>Chưa đúng: em viết %1, có giá trị là %2; cột %3 có giá trị %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>Chưa đúng: em viết %1, có giá trị là %2; tổng các cột lớn hơn.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>Chưa đúng: em viết %1, có giá trị là %2; tổng các cột nhỏ hơn.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>Chưa đúng: em viết %1, có giá trị là %2; đề bài yêu cầu %3.</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 là những gì em gõ trước các chữ số: 0x hoặc &amp;H; không dùng «tiền tố», trẻ không biết từ này</translatorcomment>
        <translation>Chưa đúng: em cần viết thêm chữ số vào sau %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%n trên %1 câu đúng ngay lần đầu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <extracomment>Practice, the end of a teacher&apos;s list: the number of tasks in all, filling %1 of &quot;%n of %1 right at the first try.&quot;; add a word or an ending where the language needs one after &quot;of&quot;</extracomment>
        <translation>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Set a rod</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a number</extracomment>
        <translation>Đặt số trên một cột</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>Đọc số trên một cột</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>Đặt chữ số hệ 16</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>Nêu chữ số hệ 16</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>Cộng số trên các cột</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>&amp;Soạn bài tập...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>&amp;Mở bài tập...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>Soạn bài tập</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>T&amp;iêu đề:</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>&amp;Danh sách câu:</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>&amp;Kiểu câu hỏi:</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>Cộ&amp;t:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>&amp;Số:</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>Số đặt sẵn trên các cột khác của &amp;bàn tính:</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>Trả lời bằng &amp;hệ 16</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>Hiệ&amp;n số dưới các cột</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>Thê&amp;m câu</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>Xó&amp;a</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>Chuyển &amp;lên</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>Chuyển &amp;xuống</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>Chạ&amp;y thử</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>&amp;Chia sẻ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translation>Đón&amp;g</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>Chia sẻ bài tập</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>&amp;Mã bài tập:</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>&amp;Sao chép mã</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>&amp;Liên kết:</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>Sao chép liên &amp;kết</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>Mã QR của liên kết</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>Lưu &amp;trang có bài tập này</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>Đã sao chép.</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>Mở bài tập</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>Mã bài tập hoặc &amp;liên kết:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>&amp;Bắt đầu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translation>&amp;Sao chép kết quả</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>Các cột được đánh số từ 1 đến 15.</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>Hãy chọn một số từ %1 đến %2.</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>Hãy chọn một số từ 10 đến 15 (A đến F).</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>Một cột có giá trị từ 0 đến 15.</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>Cột %1 được đặt hai lần.</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>Hãy đặt số trên hai cột trở lên để cộng.</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>Tiêu đề chỉ được dài tối đa %1 ký tự.</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>Tiêu đề chỉ được viết trên một dòng.</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>Hãy thêm một câu trước.</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>Mỗi bài tập chỉ được có tối đa %1 câu.</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>Korvinel không biết kiểu câu hỏi này.</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>Hãy dán hoặc gõ mã bài tập, hoặc liên kết có chứa mã đó.</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>Mã này bị cắt mất một phần: hãy sao chép cả mã.</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>Mã này có chỗ sai: hãy kiểm tra từng chữ cái và chữ số.</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>Mã này được làm bằng phiên bản Korvinel mới hơn: hãy cập nhật Korvinel này, hoặc xin thầy cô gửi liên kết.</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>Bài tập trong mã này không mở được. %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>Câu %1 trong mã này không mở được. %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>Câu %1: đã được chỉ đáp án.</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>Câu %1: đã xem số dưới cột.</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>Câu %1: đúng ở lần thử thứ %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>Đã lưu trang.</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>Không đọc được trang của Korvinel nên chưa lưu gì.</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>Không lưu được trang vào đó. Hãy chọn thư mục hoặc tên khác.</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>Hãy viết mỗi cột kèm số của cột đó, ví dụ: %1.</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>cột %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>Ví dụ: %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>Đúng rồi! Câu này chỉ tính cột %1 thôi.</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>Viết một số trong hệ 16</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>Cấp độ &amp;6: viết số trong hệ 16</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>Tiếng Việt viết từ trái sang phải</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>Đã bật đọc giúp.</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>Đã tắt đọc giúp.</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>Trình đọc màn hình đang chạy nên đọc giúp vẫn tắt.</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>Máy tính này không có giọng đọc %1.</translation>
    </message>
    <message>
        <source>Read alo&amp;ud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>Đọc &amp;giúp</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>Nó&amp;i lại</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>Lời chào trước khi chương trình đóng</translatorcomment>
        <translation>Tạm biệt!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>Trình đọc màn hình đọc lên: bao nhiêu trong hai hạt trên của cột này đang sát thanh ngang. Số vẫn viết bằng chữ số 0-9</translatorcomment>
        <translation>
            <numerusform>%n trong 2 hạt trên sát thanh ngang</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>Trình đọc màn hình đọc lên: bao nhiêu trong năm hạt dưới của cột này đang sát thanh ngang</translatorcomment>
        <translation>
            <numerusform>%n trong 5 hạt dưới sát thanh ngang</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>Gợi ý của nút hạt (hiện khi để chuột lên nút); %1 là 5 hoặc 1, %2 là số thứ tự cột</translatorcomment>
        <translation>Nút này gảy một hạt có giá trị %1 ở cột %2 (đếm từ bên phải): về phía thanh ngang, rồi trả về chỗ cũ</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>Câu sau khi bấm nút hạt: %1 là câu «bao nhiêu hạt sát thanh ngang», %2 là số thứ tự cột, %3 là chữ số dưới cột</translatorcomment>
        <translation>%1, cột %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>Bấm nút hạt khi đang ở hệ 16: %1 là câu đó, %2 là «Hệ 10»</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>Đọc lên sau khi bấm «Xem đáp án»</translatorcomment>
        <translation>Đã hiện các số dưới cột</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>Đọc lên sau khi bấm «Ẩn đáp án»</translatorcomment>
        <translation>Đã ẩn các số dưới cột</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>Đọc lên sau khi đổi hệ: %1 là «Hệ 10» hoặc «Hệ 16», %2 là số trong ô</translatorcomment>
        <translation>%1, tổng %2</translation>
    </message>
</context>
</TS>
