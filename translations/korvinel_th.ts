<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>ชื่อของเสียงนี้ในการตั้งค่าเสียงของเดสก์ท็อป: เสียงเลื่อนเม็ดลูกคิดหนึ่งเม็ด</translatorcomment>
        <translation>เสียงดีดลูกคิด</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>ชื่อป้ายตัวเลขใต้แต่ละแกน โปรแกรมอ่านหน้าจออ่านออกเสียง; %1 คือเลขแกนนับจากขวา แกนไม่ใช่หลัก (หลักหน่วย หลักสิบ): แต่ละแกนแสดง 0 ถึง 15 เอง แล้วนำจำนวนบนทุกแกนมารวมกัน จึงใช้คำว่า «แกน» ทุกที่ ไม่ใช้ «หลัก» หรือ «ค่าประจำหลัก»</translatorcomment>
        <translation>แกนที่ %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>คำอธิบายป้ายตัวเลข โปรแกรมอ่านหน้าจออ่านออกเสียง</translatorcomment>
        <translation>จำนวนบนแกนที่ %1 นับจากขวา</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>ชื่อพื้นที่ที่วาดลูกคิดไว้ โปรแกรมอ่านหน้าจออ่านออกเสียง</translatorcomment>
        <translation>ลูกคิด</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>ปุ่มด้านข้าง: ซ่อนตัวเลขใต้แกน ให้นักเรียนฝึกอ่านจำนวนจากเม็ดลูกคิดอย่างเดียว ปุ่มใส่ได้สองบรรทัดสั้น ๆ</translatorcomment>
        <translation>ซ่อน
ตัวเลข(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>ปุ่มด้านข้าง: แสดงตัวเลขใต้แกนอีกครั้ง</translatorcomment>
        <translation>แสดง
ตัวเลข(&amp;V)</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>ปุ่มด้านข้าง: แสดงจำนวนบนแกนและผลรวมเป็นเลขฐาน 16</translatorcomment>
        <translation>ฐาน 16(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>ปุ่มด้านข้างที่ปรากฏเมื่ออยู่ในฐาน 16: กลับไปฐาน 10</translatorcomment>
        <translation>ฐาน 10(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>ปุ่มเล็ก: ลูกคิดใหม่ ทุกเม็ดกลับที่เดิม ใส่ได้คำสั้น ๆ คำเดียว</translatorcomment>
        <translation>ใหม่(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>ปุ่มเล็ก: กล่าวลาแล้วปิดโปรแกรม ใส่ได้คำสั้น ๆ คำเดียว</translatorcomment>
        <translation>ออก(&amp;E)</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>ตัวหนังสือเล็กเหนือช่องตัวเลข: ตอนนี้เป็นฐาน 10</translatorcomment>
        <translation>ฐาน 10</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>ตัวหนังสือเล็กเหนือช่องตัวเลข: ตอนนี้เป็นฐาน 16</translatorcomment>
        <translation>ฐาน 16</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>เมนูเดียวในแถบเมนู ปุ่มลัดเป็นอักษรโรมันในวงเล็บ เหมือนภาษาญี่ปุ่นและจีน เพราะสระและวรรณยุกต์ไทยบนล่างตัวอักษรบังเส้นขีดใต้ และแป้นพิมพ์ในโรงเรียนมีอักษรโรมันพิมพ์อยู่ กดพร้อม Alt</translatorcomment>
        <translation>แฟ้ม(&amp;F)</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>รายการในเมนู «แฟ้ม»: เปิดลูกคิดใหม่ที่ว่างเปล่า (F1)</translatorcomment>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>รายการในเมนู «แฟ้ม»: กล่าวลาแล้วปิดโปรแกรม (F2)</translatorcomment>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>ชื่อปุ่มเล็กเหนือแต่ละแกน โปรแกรมอ่านหน้าจออ่านออกเสียง; เม็ดบนแต่ละเม็ดมีค่า 5</translatorcomment>
        <translation>เม็ดบนของแกนที่ %1</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>ชื่อปุ่มเล็กใต้แต่ละแกน โปรแกรมอ่านหน้าจออ่านออกเสียง; เม็ดล่างแต่ละเม็ดมีค่า 1</translatorcomment>
        <translation>เม็ดล่างของแกนที่ %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>ชื่อช่องตัวเลขมุมขวาล่าง โปรแกรมอ่านหน้าจออ่านออกเสียง; ในช่องคือผลรวมจำนวนบนทุกแกน</translatorcomment>
        <translation>ผลรวม</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>คำอธิบายช่องตัวเลข; “ฐาน 16” ให้ตรงกับคำบนปุ่มนั้น</translatorcomment>
        <translation>ผลรวมจำนวนบนทุกแกน พิมพ์ตัวเลขฐาน 10 แล้วกด “ฐาน 16” เพื่อดูในฐาน 16</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Lesson &amp;1: a lower bead is 1</source>
        <extracomment>Lessons menu item: a lower bead is worth 1, counting up to 5 on one rod</extracomment>
        <translation>บทที่ 1: เม็ดล่างคือ 1(&amp;1)</translation>
    </message>
    <message>
        <source>Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them.</source>
        <extracomment>Lessons: said at the end of lesson 1</extracomment>
        <translation>เก่งมาก! ตอนนี้หนูรู้แล้วว่า เม็ดล่างแต่ละเม็ดคือ 1 และแกนหนึ่งแกนนับได้ถึง 5 ด้วยเม็ดล่าง</translation>
    </message>
    <message>
        <source>Each bead below the beam is worth 1. Click the button under rod 1 once: one bead goes up to the beam.</source>
        <extracomment>Lessons, lesson 1, step 1</extracomment>
        <translation>เม็ดใต้คานแต่ละเม็ดมีค่า 1 กดปุ่มใต้แกนที่ 1 หนึ่งครั้ง แล้วเม็ดหนึ่งเม็ดจะขึ้นไปชิดคาน</translation>
    </message>
    <message>
        <source>Right! One bead at the beam makes 1.</source>
        <extracomment>Lessons, lesson 1, step 1 done</extracomment>
        <translation>ถูกต้อง! เม็ดหนึ่งเม็ดที่ชิดคานคือ 1</translation>
    </message>
    <message>
        <source>Now make rod 1 show 3. Click until three beads are up at the beam.</source>
        <extracomment>Lessons, lesson 1, step 2</extracomment>
        <translation>ต่อไปให้แกนที่ 1 แสดง 3 กดไปจนกว่าจะมีสามเม็ดขึ้นไปชิดคาน</translation>
    </message>
    <message>
        <source>Right! Three lower beads make 3.</source>
        <extracomment>Lessons, lesson 1, step 2 done</extracomment>
        <translation>ถูกต้อง! เม็ดล่างสามเม็ดคือ 3</translation>
    </message>
    <message>
        <source>Now make rod 1 show 5: push up all five lower beads.</source>
        <extracomment>Lessons, lesson 1, step 3</extracomment>
        <translation>ต่อไปให้แกนที่ 1 แสดง 5 ดันเม็ดล่างทั้งห้าเม็ดขึ้นไป</translation>
    </message>
    <message>
        <source>Right! Five lower beads make 5. That is all the lower beads of a rod.</source>
        <extracomment>Lessons, lesson 1, step 3 done</extracomment>
        <translation>ถูกต้อง! เม็ดล่างห้าเม็ดคือ 5 นี่คือเม็ดล่างทั้งหมดของแกนหนึ่ง</translation>
    </message>
    <message>
        <source>Lesson &amp;2: the beads come back</source>
        <extracomment>Lessons menu item: after 5, the lower beads come back down one by one</extracomment>
        <translation>บทที่ 2: เม็ดกลับลงมา(&amp;2)</translation>
    </message>
    <message>
        <source>Well done! Now you know: after 5, each click takes one lower bead back down, until the rod shows 0.</source>
        <extracomment>Lessons: said at the end of lesson 2</extracomment>
        <translation>เก่งมาก! ตอนนี้หนูรู้แล้วว่า หลัง 5 กดแต่ละครั้งเม็ดล่างจะกลับลงมาทีละเม็ด จนแกนแสดง 0</translation>
    </message>
    <message>
        <source>All five lower beads of rod 1 are up. Click the button under rod 1 once more, and watch.</source>
        <extracomment>Lessons, lesson 2, step 1</extracomment>
        <translation>เม็ดล่างทั้งห้าเม็ดของแกนที่ 1 ขึ้นไปแล้ว กดปุ่มใต้แกนที่ 1 อีกครั้ง แล้วดูนะ</translation>
    </message>
    <message>
        <source>Right! One bead came back down. Rod 1 shows 4.</source>
        <extracomment>Lessons, lesson 2, step 1 done</extracomment>
        <translation>ถูกต้อง! เม็ดหนึ่งกลับลงมาแล้ว แกนที่ 1 แสดง 4</translation>
    </message>
    <message>
        <source>Keep clicking under rod 1 until it shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2</extracomment>
        <translation>กดใต้แกนที่ 1 ต่อไปจนกว่าจะแสดง 2</translation>
    </message>
    <message>
        <source>Right! Each click took one bead down. Rod 1 shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2 done</extracomment>
        <translation>ถูกต้อง! กดแต่ละครั้งเม็ดลงมาหนึ่งเม็ด แกนที่ 1 แสดง 2</translation>
    </message>
    <message>
        <source>Now click until no lower bead is up and rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 2, step 3</extracomment>
        <translation>ต่อไปกดจนไม่มีเม็ดล่างอยู่ข้างบนเลย และแกนที่ 1 แสดง 0</translation>
    </message>
    <message>
        <source>Right! All the beads are back down. Rod 1 shows 0 again.</source>
        <extracomment>Lessons, lesson 2, step 3 done</extracomment>
        <translation>ถูกต้อง! ทุกเม็ดกลับลงมาแล้ว แกนที่ 1 แสดง 0 อีกครั้ง</translation>
    </message>
    <message>
        <source>Lesson &amp;3: an upper bead is 5</source>
        <extracomment>Lessons menu item: an upper bead is worth 5, two make 10</extracomment>
        <translation>บทที่ 3: เม็ดบนคือ 5(&amp;3)</translation>
    </message>
    <message>
        <source>Well done! Now you know: each upper bead is 5, two make 10, and they go back up one at a time.</source>
        <extracomment>Lessons: said at the end of lesson 3</extracomment>
        <translation>เก่งมาก! ตอนนี้หนูรู้แล้วว่า เม็ดบนแต่ละเม็ดคือ 5 สองเม็ดคือ 10 และจะกลับขึ้นไปทีละเม็ด</translation>
    </message>
    <message>
        <source>Each bead above the beam is worth 5. Click the button above rod 1 once: one bead comes down to the beam.</source>
        <extracomment>Lessons, lesson 3, step 1</extracomment>
        <translation>เม็ดเหนือคานแต่ละเม็ดมีค่า 5 กดปุ่มเหนือแกนที่ 1 หนึ่งครั้ง แล้วเม็ดหนึ่งเม็ดจะลงมาชิดคาน</translation>
    </message>
    <message>
        <source>Right! One upper bead makes 5.</source>
        <extracomment>Lessons, lesson 3, step 1 done</extracomment>
        <translation>ถูกต้อง! เม็ดบนหนึ่งเม็ดคือ 5</translation>
    </message>
    <message>
        <source>Click the button above rod 1 once more. How much do two upper beads make?</source>
        <extracomment>Lessons, lesson 3, step 2</extracomment>
        <translation>กดปุ่มเหนือแกนที่ 1 อีกครั้ง เม็ดบนสองเม็ดเป็นเท่าไร</translation>
    </message>
    <message>
        <source>Right! Two upper beads make 10.</source>
        <extracomment>Lessons, lesson 3, step 2 done</extracomment>
        <translation>ถูกต้อง! เม็ดบนสองเม็ดคือ 10</translation>
    </message>
    <message>
        <source>Now keep clicking above rod 1: the upper beads go back up, one at a time, until rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3</extracomment>
        <translation>ต่อไปกดปุ่มเหนือแกนที่ 1 ไปเรื่อย ๆ เม็ดบนจะกลับขึ้นไปทีละเม็ด จนแกนที่ 1 แสดง 0</translation>
    </message>
    <message>
        <source>Right! Both upper beads are back up. Rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3 done</extracomment>
        <translation>ถูกต้อง! เม็ดบนทั้งสองเม็ดกลับขึ้นไปแล้ว แกนที่ 1 แสดง 0</translation>
    </message>
    <message>
        <source>Lesson &amp;4: fives and ones together</source>
        <extracomment>Lessons menu item: upper and lower beads together make 7, 12 and 15</extracomment>
        <translation>บทที่ 4: ห้ากับหนึ่งรวมกัน(&amp;4)</translation>
    </message>
    <message>
        <source>Well done! Now you know: a rod adds up its upper beads and its lower beads, from 0 to 15.</source>
        <extracomment>Lessons: said at the end of lesson 4</extracomment>
        <translation>เก่งมาก! ตอนนี้หนูรู้แล้วว่า แกนหนึ่งรวมเม็ดบนกับเม็ดล่างเข้าด้วยกัน ได้ตั้งแต่ 0 ถึง 15</translation>
    </message>
    <message>
        <source>Make 7 on rod 1: one upper bead is 5, and two lower beads are 2 more.</source>
        <extracomment>Lessons, lesson 4, step 1</extracomment>
        <translation>ทำ 7 บนแกนที่ 1 เม็ดบนหนึ่งเม็ดคือ 5 และเม็ดล่างสองเม็ดเพิ่มอีก 2</translation>
    </message>
    <message>
        <source>Right! 5 and 2 make 7.</source>
        <extracomment>Lessons, lesson 4, step 1 done</extracomment>
        <translation>ถูกต้อง! 5 กับ 2 เป็น 7</translation>
    </message>
    <message>
        <source>Now make 12 on rod 2: two upper beads are 10. How many lower beads make 2 more?</source>
        <extracomment>Lessons, lesson 4, step 2</extracomment>
        <translation>ต่อไปทำ 12 บนแกนที่ 2 เม็ดบนสองเม็ดคือ 10 ต้องใช้เม็ดล่างกี่เม็ดเพื่อเพิ่มอีก 2</translation>
    </message>
    <message>
        <source>Right! 10 and 2 make 12.</source>
        <extracomment>Lessons, lesson 4, step 2 done</extracomment>
        <translation>ถูกต้อง! 10 กับ 2 เป็น 12</translation>
    </message>
    <message>
        <source>Now make 15 on rod 1: both upper beads and all five lower beads.</source>
        <extracomment>Lessons, lesson 4, step 3</extracomment>
        <translation>ต่อไปทำ 15 บนแกนที่ 1 ใช้เม็ดบนทั้งสองเม็ดและเม็ดล่างทั้งห้าเม็ด</translation>
    </message>
    <message>
        <source>Right! 10 and 5 make 15. That is the most one rod can show.</source>
        <extracomment>Lessons, lesson 4, step 3 done</extracomment>
        <translation>ถูกต้อง! 10 กับ 5 เป็น 15 นี่คือจำนวนมากที่สุดที่แกนหนึ่งแสดงได้</translation>
    </message>
    <message>
        <source>Lesson &amp;5: reading the beads</source>
        <extracomment>Lessons menu item: reading a rod&apos;s beads while its number is hidden</extracomment>
        <translation>บทที่ 5: อ่านเม็ด(&amp;5)</translation>
    </message>
    <message>
        <source>Well done! Now you can read a rod without its number: first the fives, then the ones.</source>
        <extracomment>Lessons: said at the end of lesson 5</extracomment>
        <translation>เก่งมาก! ตอนนี้หนูอ่านแกนได้โดยไม่ต้องดูตัวเลข นับเม็ดบนก่อน เม็ดละ 5 แล้วค่อยนับเม็ดล่าง เม็ดละ 1</translation>
    </message>
    <message>
        <source>The numbers are hidden. Look at rod 1: only the beads at the beam count, an upper one 5 and a lower one 1. Type what rod 1 shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 1</extracomment>
        <translation>ตัวเลขถูกซ่อนไว้ ดูแกนที่ 1 เม็ดบนที่ชิดคานแต่ละเม็ดคือ 5 เม็ดล่างที่ชิดคานแต่ละเม็ดคือ 1 พิมพ์จำนวนที่แกนที่ 1 แสดง แล้วกดปุ่ม &quot;ตรวจ&quot;</translation>
    </message>
    <message>
        <source>Right! 5 and 3 make 8.</source>
        <extracomment>Lessons, lesson 5, step 1 done</extracomment>
        <translation>ถูกต้อง! 5 กับ 3 เป็น 8</translation>
    </message>
    <message>
        <source>Not yet. Count again: 5 for the upper bead, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 1: a wrong answer</extracomment>
        <translation>ยังไม่ใช่ นับใหม่นะ 5 สำหรับเม็ดบน แล้ว 1 สำหรับเม็ดล่างที่ชิดคานแต่ละเม็ด</translation>
    </message>
    <message>
        <source>Count rod 1 again: first the fives, then the ones. Type what it shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 2</extracomment>
        <translation>นับแกนที่ 1 อีกครั้ง นับเม็ดบนก่อน เม็ดละ 5 แล้วค่อยนับเม็ดล่าง เม็ดละ 1 พิมพ์จำนวนที่แสดง แล้วกดปุ่ม &quot;ตรวจ&quot;</translation>
    </message>
    <message>
        <source>Right! 10 and 1 make 11.</source>
        <extracomment>Lessons, lesson 5, step 2 done</extracomment>
        <translation>ถูกต้อง! 10 กับ 1 เป็น 11</translation>
    </message>
    <message>
        <source>Not yet. Two upper beads make 10. Then add the lower bead.</source>
        <extracomment>Lessons, lesson 5, step 2: a wrong answer</extracomment>
        <translation>ยังไม่ใช่ เม็ดบนสองเม็ดคือ 10 แล้วบวกเม็ดล่างเข้าไป</translation>
    </message>
    <message>
        <source>Now look at rod 3, with the mark under it. What does it show?</source>
        <extracomment>Lessons, lesson 5, step 3</extracomment>
        <translation>ต่อไปดูแกนที่ 3 ที่มีเครื่องหมายอยู่ข้างใต้ แกนนี้แสดงเท่าไร</translation>
    </message>
    <message>
        <source>Right! 10 and 4 make 14.</source>
        <extracomment>Lessons, lesson 5, step 3 done</extracomment>
        <translation>ถูกต้อง! 10 กับ 4 เป็น 14</translation>
    </message>
    <message>
        <source>Not yet. Count the upper beads of rod 3 first, 5 each, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 3: a wrong answer</extracomment>
        <translation>ยังไม่ใช่ นับเม็ดบนของแกนที่ 3 ก่อน เม็ดละ 5 แล้ว 1 สำหรับเม็ดล่างที่ชิดคานแต่ละเม็ด</translation>
    </message>
    <message>
        <source>Press View Answers: do the numbers say what you counted?</source>
        <extracomment>Lessons, lesson 5, step 4</extracomment>
        <translation>กดปุ่ม &quot;แสดงตัวเลข&quot; แล้วดูว่าตัวเลขตรงกับที่หนูนับไหม</translation>
    </message>
    <message>
        <source>Right! The numbers are back: rod 3 shows 14, as you counted.</source>
        <extracomment>Lessons, lesson 5, step 4 done</extracomment>
        <translation>ถูกต้อง! ตัวเลขกลับมาแล้ว แกนที่ 3 แสดง 14 ตรงกับที่หนูนับ</translation>
    </message>
    <message>
        <source>Lesson &amp;6: after 9 come A to F</source>
        <extracomment>Lessons menu item: 10 to 15 written as one hexadecimal digit, A to F</extracomment>
        <translation>บทที่ 6: หลัง 9 คือ A ถึง F(&amp;6)</translation>
    </message>
    <message>
        <source>Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F.</source>
        <extracomment>Lessons: said at the end of lesson 6</extracomment>
        <translation>เก่งมาก! ตอนนี้หนูรู้แล้วว่า ในฐาน 16 จำนวน 10 ถึง 15 คือเลขโดด A, B, C, D, E และ F</translation>
    </message>
    <message>
        <source>Rod 1 shows 9. Click the button under rod 1 once to make 10.</source>
        <extracomment>Lessons, lesson 6, step 1</extracomment>
        <translation>แกนที่ 1 แสดง 9 กดปุ่มใต้แกนที่ 1 หนึ่งครั้งเพื่อให้เป็น 10</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 10. That is two digits for one rod.</source>
        <extracomment>Lessons, lesson 6, step 1 done</extracomment>
        <translation>ถูกต้อง! แกนที่ 1 แสดง 10 แกนเดียวใช้ตัวเลขสองหลัก</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: it writes every rod with one digit.</source>
        <extracomment>Lessons, lesson 6, step 2</extracomment>
        <translation>กดปุ่ม ฐาน 16 ปุ่มนี้เขียนทุกแกนด้วยเลขโดดตัวเดียว</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, 10 is the digit A.</source>
        <extracomment>Lessons, lesson 6, step 2 done</extracomment>
        <translation>ถูกต้อง! ในฐาน 16 จำนวน 10 คือเลขโดด A</translation>
    </message>
    <message>
        <source>Now make rod 1 show 15, the most it can.</source>
        <extracomment>Lessons, lesson 6, step 3</extracomment>
        <translation>ต่อไปให้แกนที่ 1 แสดง 15 ซึ่งมากที่สุดที่แสดงได้</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 15.</source>
        <extracomment>Lessons, lesson 6, step 3 done</extracomment>
        <translation>ถูกต้อง! แกนที่ 1 แสดง 15</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button again. Which digit is 15?</source>
        <extracomment>Lessons, lesson 6, step 4</extracomment>
        <translation>กดปุ่ม ฐาน 16 อีกครั้ง 15 คือเลขโดดตัวไหน</translation>
    </message>
    <message>
        <source>Right! 15 is the digit F. After 9 come A, B, C, D, E and F.</source>
        <extracomment>Lessons, lesson 6, step 4 done</extracomment>
        <translation>ถูกต้อง! 15 คือเลขโดด F หลัง 9 คือ A, B, C, D, E และ F</translation>
    </message>
    <message>
        <source>Press the Base 10 button to go back to the numbers you know.</source>
        <extracomment>Lessons, lesson 6, step 5</extracomment>
        <translation>กดปุ่ม ฐาน 10 เพื่อกลับไปที่ตัวเลขที่หนูรู้จัก</translation>
    </message>
    <message>
        <source>Right! In Base 10, rod 1 shows 15 again.</source>
        <extracomment>Lessons, lesson 6, step 5 done</extracomment>
        <translation>ถูกต้อง! ในฐาน 10 แกนที่ 1 แสดง 15 อีกครั้ง</translation>
    </message>
    <message>
        <source>Lesson &amp;7: the box adds up</source>
        <extracomment>Lessons menu item: the box at the right adds up all the rods</extracomment>
        <translation>บทที่ 7: ช่องรวมจำนวน(&amp;7)</translation>
    </message>
    <message>
        <source>Well done! Now you know: the box adds up all the rods, in Base 10 and in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 7</extracomment>
        <translation>เก่งมาก! ตอนนี้หนูรู้แล้วว่า ช่องรวมจำนวนของทุกแกน ทั้งในฐาน 10 และในฐาน 16</translation>
    </message>
    <message>
        <source>The box at the right adds up all the rods: 3 and 4 make 7. Now make rod 1 show 5, and look at the box.</source>
        <extracomment>Lessons, lesson 7, step 1</extracomment>
        <translation>ช่องทางขวารวมจำนวนของทุกแกน 3 กับ 4 เป็น 7 ต่อไปให้แกนที่ 1 แสดง 5 แล้วดูที่ช่อง</translation>
    </message>
    <message>
        <source>Right! 5 and 4 make 9, and the box shows 9.</source>
        <extracomment>Lessons, lesson 7, step 1 done</extracomment>
        <translation>ถูกต้อง! 5 กับ 4 เป็น 9 และช่องแสดง 9</translation>
    </message>
    <message>
        <source>Now make rod 2 show 8. What will the box show?</source>
        <extracomment>Lessons, lesson 7, step 2</extracomment>
        <translation>ต่อไปให้แกนที่ 2 แสดง 8 ช่องจะแสดงเท่าไร</translation>
    </message>
    <message>
        <source>Right! 5 and 8 make 13, and the box shows 13.</source>
        <extracomment>Lessons, lesson 7, step 2 done</extracomment>
        <translation>ถูกต้อง! 5 กับ 8 เป็น 13 และช่องแสดง 13</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: the box writes 13 in hexadecimal.</source>
        <extracomment>Lessons, lesson 7, step 3</extracomment>
        <translation>กดปุ่ม ฐาน 16 ช่องจะเขียน 13 ในฐาน 16</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, the box shows D: the digit for 13.</source>
        <extracomment>Lessons, lesson 7, step 3 done</extracomment>
        <translation>ถูกต้อง! ในฐาน 16 ช่องแสดง D ซึ่งเป็นเลขโดดของ 13</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods in Base 10 again.</source>
        <extracomment>Lessons, lesson 7, step 4</extracomment>
        <translation>กดปุ่ม ฐาน 10 ช่องจะรวมจำนวนของแกนในฐาน 10 อีกครั้ง</translation>
    </message>
    <message>
        <source>Right! The box shows 13 again.</source>
        <extracomment>Lessons, lesson 7, step 4 done</extracomment>
        <translation>ถูกต้อง! ช่องแสดง 13 อีกครั้ง</translation>
    </message>
    <message>
        <source>Lesson &amp;8: the box changes numbers</source>
        <extracomment>Lessons menu item: a number typed into the box, shown in hexadecimal</extracomment>
        <translation>บทที่ 8: ช่องเปลี่ยนตัวเลข(&amp;8)</translation>
    </message>
    <message>
        <source>Well done! Now you know: type a number into the box, press HexaDecimal, and the box writes it in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 8</extracomment>
        <translation>เก่งมาก! ตอนนี้หนูรู้แล้วว่า พิมพ์ตัวเลขลงในช่อง กด ฐาน 16 แล้วช่องจะเขียนตัวเลขนั้นในฐาน 16</translation>
    </message>
    <message>
        <source>You can type a number into the box. Click the box, type 202, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 1</extracomment>
        <translation>หนูพิมพ์ตัวเลขลงในช่องได้ คลิกที่ช่อง พิมพ์ 202 แล้วกดปุ่ม ฐาน 16</translation>
    </message>
    <message>
        <source>Right! 202 in hexadecimal is CA.</source>
        <extracomment>Lessons, lesson 8, step 1 done</extracomment>
        <translation>ถูกต้อง! 202 ในฐาน 16 คือ CA</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods again. They are all 0.</source>
        <extracomment>Lessons, lesson 8, step 2</extracomment>
        <translation>กดปุ่ม ฐาน 10 ช่องจะรวมจำนวนของแกนอีกครั้ง ทุกแกนเป็น 0</translation>
    </message>
    <message>
        <source>Right! The box shows 0, the sum of the rods.</source>
        <extracomment>Lessons, lesson 8, step 2 done</extracomment>
        <translation>ถูกต้อง! ช่องแสดง 0 ซึ่งเป็นผลรวมของแกน</translation>
    </message>
    <message>
        <source>Now type 255 into the box, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 3</extracomment>
        <translation>ต่อไปพิมพ์ 255 ลงในช่อง แล้วกดปุ่ม ฐาน 16</translation>
    </message>
    <message>
        <source>Right! 255 in hexadecimal is FF.</source>
        <extracomment>Lessons, lesson 8, step 3 done</extracomment>
        <translation>ถูกต้อง! 255 ในฐาน 16 คือ FF</translation>
    </message>
    <message>
        <source>Lesson %1, step %2 of %3</source>
        <extracomment>Lessons: the lesson&apos;s number, the step at hand and how many steps the lesson has</extracomment>
        <translation>บทที่ %1 ขั้นที่ %2 จาก %3</translation>
    </message>
    <message numerus="yes">
        <source>Yes! Rod %1 shows %2 now. %n more to go.</source>
        <extracomment>Lessons: a click that brings the rod nearer the step&apos;s number; %n: the clicks still to make</extracomment>
        <translation>
            <numerusform>ใช่! ตอนนี้แกนที่ %1 แสดง %2 อีก %n ครั้ง</numerusform>
        </translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once all five lower beads are up, they come back down one by one.</source>
        <extracomment>Lessons: a lower bead took the rod past the step&apos;s number; the lower beads go on round</extracomment>
        <translation>ตอนนี้แกนที่ %1 แสดง %2 แต่ขั้นนี้ต้องการ %3 กดต่อไปนะ เมื่อเม็ดล่างทั้งห้าเม็ดขึ้นไปแล้ว จะกลับลงมาทีละเม็ด</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once both upper beads are down, they go back up one by one.</source>
        <extracomment>Lessons: an upper bead took the rod past the step&apos;s number; the upper beads go on round</extracomment>
        <translation>ตอนนี้แกนที่ %1 แสดง %2 แต่ขั้นนี้ต้องการ %3 กดต่อไปนะ เมื่อเม็ดบนทั้งสองเม็ดลงมาแล้ว จะกลับขึ้นไปทีละเม็ด</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: the beads come back one by one.</source>
        <extracomment>Lessons: a bead took the rod past the step&apos;s number, upper and lower beads both in use</extracomment>
        <translation>ตอนนี้แกนที่ %1 แสดง %2 แต่ขั้นนี้ต้องการ %3 กดต่อไปนะ เม็ดจะกลับมาทีละเม็ด</translation>
    </message>
    <message>
        <source>That was rod %1. This step is about rod %2, with the mark under it. The bead went back.</source>
        <extracomment>Lessons: a bead of another rod than the step&apos;s; it went back where it was</extracomment>
        <translation>นั่นคือแกนที่ %1 ขั้นนี้เป็นเรื่องของแกนที่ %2 ที่มีเครื่องหมายอยู่ข้างใต้ เม็ดกลับที่เดิมแล้ว</translation>
    </message>
    <message>
        <source>That was an upper bead, worth 5. This step uses the lower beads, below the beam. The bead went back.</source>
        <extracomment>Lessons: an upper bead, in a step about the lower beads; it went back where it was</extracomment>
        <translation>นั่นคือเม็ดบน มีค่า 5 ขั้นนี้ใช้เม็ดล่างที่อยู่ใต้คาน เม็ดกลับที่เดิมแล้ว</translation>
    </message>
    <message>
        <source>That was a lower bead, worth 1. This step uses the upper beads, above the beam. The bead went back.</source>
        <translation>นั่นคือเม็ดล่าง มีค่า 1 ขั้นนี้ใช้เม็ดบนที่อยู่เหนือคาน เม็ดกลับที่เดิมแล้ว</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the HexaDecimal button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the HexaDecimal button; the bead went back</extracomment>
        <translation>ขั้นนี้ไม่ต้องใช้เม็ด เม็ดกลับที่เดิมแล้ว กดปุ่ม ฐาน 16</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Base 10 button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Base 10 button; the bead went back</extracomment>
        <translation>ขั้นนี้ไม่ต้องใช้เม็ด เม็ดกลับที่เดิมแล้ว กดปุ่ม ฐาน 10</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Hide Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Hide Answers button; the bead went back</extracomment>
        <translation>ขั้นนี้ไม่ต้องใช้เม็ด เม็ดกลับที่เดิมแล้ว กดปุ่ม ซ่อนตัวเลข</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the View Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the View Answers button; the bead went back</extracomment>
        <translation>ขั้นนี้ไม่ต้องใช้เม็ด เม็ดกลับที่เดิมแล้ว กดปุ่ม แสดงตัวเลข</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Type the number in the answer box.</source>
        <extracomment>Lessons: a bead press in a step that asks for a number typed below; the bead went back</extracomment>
        <translation>ขั้นนี้ไม่ต้องใช้เม็ด เม็ดกลับที่เดิมแล้ว พิมพ์ตัวเลขลงในช่องคำตอบ</translation>
    </message>
    <message>
        <source>The box had %1 in it, not %2. Press the Again button, then type %3 into the box.</source>
        <extracomment>Lessons: HexaDecimal was pressed with another number in the box than the step asks for; %1: what the box held</extracomment>
        <translation>ในช่องมี %1 ไม่ใช่ %2 กดปุ่ม &quot;อีกครั้ง&quot; แล้วพิมพ์ %3 ลงในช่อง</translation>
    </message>
    <message>
        <source>Type your number in the answer box, then press Check.</source>
        <extracomment>Lessons: Check was pressed with the answer box empty</extracomment>
        <translation>พิมพ์ตัวเลขของหนูลงในช่องคำตอบ แล้วกดปุ่ม &quot;ตรวจ&quot;</translation>
    </message>
    <message>
        <source>Watch!</source>
        <extracomment>Lessons: Show me starts moving the beads</extracomment>
        <translation>ดูนะ!</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <extracomment>The menu after Practice that starts a lesson</extracomment>
        <translation>บทเรียน(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Stop the lesson</source>
        <extracomment>Lessons menu item: ends the lesson, the window is as before</extracomment>
        <translation>หยุดบทเรียน(&amp;S)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>Accessible name of the strip below the frame that holds the lesson&apos;s step</extracomment>
        <translation>บทเรียน</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Lesson strip button: the frame plays the step&apos;s moves, one bead at a time</extracomment>
        <translation>ทำให้ดู(&amp;M)</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <extracomment>Lesson strip button: the step before, the frame as that step started</extracomment>
        <translation>ย้อนกลับ(&amp;K)</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <extracomment>Lesson strip button: this step once more, from its start</extracomment>
        <translation>อีกครั้ง(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Lesson strip button, large, offered once the step is done: the next step</extracomment>
        <translation>ต่อไป(&amp;N)</translation>
    </message>
    <message>
        <source>Nex&amp;t lesson</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: the lesson after this one</extracomment>
        <translation>บทต่อไป(&amp;T)</translation>
    </message>
    <message>
        <source>Practi&amp;se this</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: a practice round of what the lesson taught</extracomment>
        <translation>ฝึกเรื่องนี้(&amp;S)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>ปุ่มเดียวของกล่องคำลาในหน้าเบราว์เซอร์</translatorcomment>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>แสดงในหน้าเบราว์เซอร์หลังคำลา</translatorcomment>
        <translation>Korvinel ปิดแล้ว</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>ปุ่มในหน้าเบราว์เซอร์หลังคำลา: เปิดลูกคิดใหม่</translatorcomment>
        <translation>เริ่มใหม่</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>พิมพ์คำตอบในช่อง แล้วกดตรวจ</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translation>ยังไม่ถูก: คำตอบนี้ยาวเกินไป</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>ยังไม่ถูก: คำตอบไม่ต้องมีเครื่องหมายบวกหรือลบ</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>ยังไม่ถูก: เขียนคำตอบนี้ด้วยตัวเลข 0 ถึง 9</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>ยังไม่ถูก: ตัวเลขฐาน 16 คือ 0 ถึง 9 และ A ถึง F</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>ยังไม่ถูก: เขียนแค่ตัวเลข ไม่มีช่องว่างหรือจุดคั่น</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translatorcomment>«แกน» ไม่ใช่ «หลัก» (ดู «Rod %1»)</translatorcomment>
        <translation>แสดง %1 บนแกนที่ %2</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>แกนที่ %1 แสดงจำนวนเท่าไร</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>แกนที่ %1 แสดง %2 ซึ่งเป็นเลขฐาน 16 ตัวไหน</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>จำนวนบนทุกแกนรวมกันได้เท่าไร</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>จำนวนบนทุกแกนรวมกันได้เท่าไรในฐาน 16</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>เขียน %1 เป็นฐาน 16</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>ถูกต้อง!</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>ยังไม่ถูก: แกนที่ %1 แสดง %2 แต่โจทย์ให้แสดงบนแกนที่ %3</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>ยังไม่ถูก: แกนที่ %1 แสดง %2 แต่โจทย์ต้องการ %3</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>ยังไม่ถูก: แกนที่ %1 แสดง %2 ซึ่งในฐาน 16 คือ %3 แต่โจทย์ต้องการ %4</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>ยังไม่ถูก: ตอบ %1 แต่จำนวนบนแกนที่ %2 มากกว่านั้น</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>ยังไม่ถูก: ตอบ %1 แต่จำนวนบนแกนที่ %2 น้อยกว่านั้น</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>ยังไม่ถูก: ตอบ %1 แต่จำนวนบนทุกแกนรวมกันมากกว่านั้น</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>ยังไม่ถูก: ตอบ %1 แต่จำนวนบนทุกแกนรวมกันน้อยกว่านั้น</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>ตอนนี้แกนที่ %1 แสดง %2</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>คำตอบคือ %1</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>ข้อ %1 จาก %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>ถูกตั้งแต่ครั้งแรก %n จาก 10 ข้อ</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>จำนวน 1 ถึง 9 บนแกนหนึ่งในสามแกนทางขวา; «แสดงจำนวน» ไม่ใช่ «ตั้งค่า» ซึ่งเป็นคำของการตั้งค่าโปรแกรม และ «บนแกนเดียว» เพื่อไม่ให้อ่านเป็นแกนที่ 1 ถึง 9</translatorcomment>
        <translation>ระดับ &amp;1: แสดงจำนวน 1 ถึง 9 บนแกนเดียว</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>ระดับ &amp;2: แสดงจำนวน 1 ถึง 15 บนแกนเดียว</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>ระดับ &amp;3: อ่านจำนวนบนแกน</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>ระดับ &amp;4: ตัวเลขฐาน 16</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>ระดับ &amp;5: รวมจำนวนบนทุกแกน</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>ฝึกหัด(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>หยุดฝึก(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>คำตอบ(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>ตรวจ(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>ดูเฉลย(&amp;M)</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>ฝึกอีกครั้ง(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>ระดับถัดไป(&amp;N)</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>ฝึกหัด</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>แกนที่โจทย์ถาม</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>ยังไม่ถูก: เขียนคำตอบนี้ด้วยตัวเลข 0 ถึง 9 และ A ถึง F</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>ยังไม่ถูก: ตอบ %1 ซึ่งเท่ากับ %2 แต่แกนที่ %3 แสดง %4</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>ยังไม่ถูก: ตอบ %1 ซึ่งเท่ากับ %2 แต่จำนวนบนทุกแกนรวมกันมากกว่านั้น</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>ยังไม่ถูก: ตอบ %1 ซึ่งเท่ากับ %2 แต่จำนวนบนทุกแกนรวมกันน้อยกว่านั้น</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>ยังไม่ถูก: ตอบ %1 ซึ่งเท่ากับ %2 แต่โจทย์ต้องการ %3</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 คือสิ่งที่นักเรียนพิมพ์ไว้หน้าตัวเลข: 0x หรือ &amp;H ไม่ใช้ «คำนำหน้า» ซึ่งเด็กรู้จักเป็นคำนำหน้าชื่อ</translatorcomment>
        <translation>ยังไม่ถูก: เขียนตัวเลขต่อจาก %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>ถูกตั้งแต่ครั้งแรก %n จาก %1 ข้อ</numerusform>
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
        <translation>แสดงจำนวนบนแกน</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>อ่านจำนวนบนแกน</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>แสดงตัวเลขฐาน 16 บนแกน</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>บอกตัวเลขฐาน 16</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>รวมจำนวนบนทุกแกน</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>สร้างโจทย์(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>เปิดโจทย์(&amp;O)...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>สร้างโจทย์</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>ชื่อชุดโจทย์(&amp;I):</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>โจทย์(&amp;K):</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>ชนิด(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>แกน(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>จำนวน(&amp;N):</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>แกนอื่นที่ลูกคิดแสดงไว้ก่อน(&amp;F):</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>ตอบเป็นฐาน 16(&amp;H)</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>แสดงตัวเลขใต้แกน(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>เพิ่มโจทย์(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>ลบ(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>เลื่อนขึ้น(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>เลื่อนลง(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>ลองทำ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>แบ่งปัน(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translation>ปิด(&amp;C)</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>แบ่งปันโจทย์</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>รหัสโจทย์(&amp;O):</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>คัดลอกรหัส(&amp;D)</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>ลิงก์(&amp;K):</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>คัดลอกลิงก์(&amp;L)</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>QR โค้ดของลิงก์</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>บันทึกหน้าเว็บพร้อมโจทย์ชุดนี้(&amp;P)</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>เปิดโจทย์</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>รหัสโจทย์หรือลิงก์(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>เริ่ม(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translation>คัดลอกผล(&amp;O)</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>แกนมีเลขที่ 1 ถึง 15</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>เลือกจำนวนตั้งแต่ %1 ถึง %2</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>เลือกจำนวนตั้งแต่ 10 ถึง 15 (A ถึง F)</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>แกนหนึ่งแสดงได้ 0 ถึง 15</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>ใส่แกนที่ %1 ไว้สองครั้ง</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>ใส่แกนอย่างน้อยสองแกนเพื่อรวมกัน</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>ชื่อชุดโจทย์ยาวได้ไม่เกิน %1 ตัวอักษร</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>ชื่อชุดโจทย์ต้องเป็นข้อความบรรทัดเดียว</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>เพิ่มโจทย์ก่อน</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>ชุดโจทย์หนึ่งมีได้ไม่เกิน %1 ข้อ</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>Korvinel ไม่รู้จักโจทย์ชนิดนี้</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>วางหรือพิมพ์รหัสโจทย์ หรือลิงก์ที่มีรหัสนั้น</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>รหัสนี้ไม่ครบ: คัดลอกมาให้หมด</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>รหัสนี้มีที่ผิด: ตรวจตัวอักษรและตัวเลขทีละตัว</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>รหัสนี้สร้างจาก Korvinel รุ่นใหม่กว่า: อัปเดตรุ่นนี้ หรือขอลิงก์จากคุณครู</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>เปิดรหัสนี้ไม่ได้ %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>เปิดข้อ %1 ของรหัสนี้ไม่ได้ %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>ข้อ %1: ดูเฉลย</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>ข้อ %1: ดูตัวเลขใต้แกน</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>ข้อ %1: ลอง %n ครั้ง</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>บันทึกหน้าแล้ว</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>อ่านหน้าของ Korvinel ไม่ได้ จึงไม่ได้บันทึกอะไรเลย</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>บันทึกหน้าไว้ที่นั่นไม่ได้ เลือกโฟลเดอร์หรือชื่ออื่น</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>เขียนแต่ละแกนพร้อมจำนวนของแกนนั้น เช่น %1</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>แกนที่ %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>เช่น %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>ถูกต้อง! ข้อนี้ดูแค่แกนที่ %1</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>เขียนจำนวนเป็นฐาน 16</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>ระดับ &amp;6: เขียนจำนวนเป็นฐาน 16</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>ภาษาไทยเขียนจากซ้ายไปขวา</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>เปิดการอ่านออกเสียงแล้ว</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>ปิดการอ่านออกเสียงแล้ว</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>โปรแกรมอ่านหน้าจอกำลังทำงานอยู่ จึงยังปิดการอ่านออกเสียงไว้</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>คอมพิวเตอร์เครื่องนี้ไม่มีเสียงอ่าน%1</translation>
    </message>
    <message>
        <source>Read alo&amp;ud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>อ่าน(&amp;U)</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>อีกครั้ง(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>คำลาก่อนโปรแกรมปิด</translatorcomment>
        <translation>แล้วพบกันใหม่!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>โปรแกรมอ่านหน้าจออ่านออกเสียง: เม็ดบนสองเม็ดของแกนนี้ชิดคานอยู่กี่เม็ด ตัวเลขคงเป็นเลข 0-9</translatorcomment>
        <translation>
            <numerusform>เม็ดบน %n จาก 2 เม็ดชิดคาน</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>โปรแกรมอ่านหน้าจออ่านออกเสียง: เม็ดล่างห้าเม็ดของแกนนี้ชิดคานอยู่กี่เม็ด</translatorcomment>
        <translation>
            <numerusform>เม็ดล่าง %n จาก 5 เม็ดชิดคาน</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>คำแนะนำของปุ่มเม็ด (ขึ้นเมื่อวางเมาส์บนปุ่ม); %1 คือ 5 หรือ 1, %2 คือเลขแกน</translatorcomment>
        <translation>เลื่อนเม็ดค่า %1 หนึ่งเม็ดบนแกนที่ %2 จากขวา: เข้าหาคาน แล้วกลับที่เดิม</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>ประโยคหลังกดปุ่มเม็ด: %1 คือประโยค «ชิดคานกี่เม็ด», %2 คือเลขแกน, %3 คือตัวเลขใต้แกน</translatorcomment>
        <translation>%1, แกนที่ %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>กดปุ่มเม็ดขณะอยู่ในฐาน 16: %1 คือประโยคนั้น, %2 คือ «ฐาน 10»</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>อ่านหลังกด «แสดงคำตอบ»</translatorcomment>
        <translation>แสดงตัวเลขใต้แกนแล้ว</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>อ่านหลังกด «ซ่อนคำตอบ»</translatorcomment>
        <translation>ซ่อนตัวเลขใต้แกนแล้ว</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>อ่านหลังเปลี่ยนฐาน: %1 คือ «ฐาน 10» หรือ «ฐาน 16», %2 คือตัวเลขในช่อง</translatorcomment>
        <translation>%1, ผลรวม %2</translation>
    </message>
</context>
</TS>
