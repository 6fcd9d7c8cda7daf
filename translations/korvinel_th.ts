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
        <translatorcomment>ชื่อป้ายตัวเลขใต้แต่ละหลัก โปรแกรมอ่านหน้าจออ่านออกเสียง; %1 คือลำดับหลักนับจากขวา (หลักที่ 1 คือหลักหน่วย)</translatorcomment>
        <translation>หลักที่ %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>คำอธิบายป้ายตัวเลข โปรแกรมอ่านหน้าจออ่านออกเสียง</translatorcomment>
        <translation>ค่าของหลักที่ %1 นับจากขวา</translation>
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
        <translatorcomment>ปุ่มด้านข้าง: ซ่อนตัวเลขใต้หลัก ให้นักเรียนฝึกอ่านจำนวนจากเม็ดลูกคิดอย่างเดียว ปุ่มใส่ได้สองบรรทัดสั้น ๆ</translatorcomment>
        <translation>ซ่อน
คำตอบ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>ปุ่มด้านข้าง: แสดงตัวเลขใต้หลักอีกครั้ง</translatorcomment>
        <translation>แสดง
คำตอบ(&amp;V)</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>ปุ่มด้านข้าง: แสดงหลักและผลรวมเป็นเลขฐาน 16</translatorcomment>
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
        <translatorcomment>ชื่อปุ่มเล็กเหนือแต่ละหลัก โปรแกรมอ่านหน้าจออ่านออกเสียง; เม็ดบนแต่ละเม็ดมีค่า 5</translatorcomment>
        <translation>เม็ดบนของหลักที่ %1</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>ชื่อปุ่มเล็กใต้แต่ละหลัก โปรแกรมอ่านหน้าจออ่านออกเสียง; เม็ดล่างแต่ละเม็ดมีค่า 1</translatorcomment>
        <translation>เม็ดล่างของหลักที่ %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>ชื่อช่องตัวเลขมุมขวาล่าง โปรแกรมอ่านหน้าจออ่านออกเสียง; ในช่องคือผลรวมของทุกหลัก</translatorcomment>
        <translation>ผลรวม</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>คำอธิบายช่องตัวเลข; “ฐาน 16” ให้ตรงกับคำบนปุ่มนั้น</translatorcomment>
        <translation>ผลรวมของทุกหลัก พิมพ์ตัวเลขฐาน 10 แล้วกด “ฐาน 16” เพื่อดูในฐาน 16</translation>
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>ภาษาไทยเขียนจากซ้ายไปขวา</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>คำลาก่อนโปรแกรมปิด</translatorcomment>
        <translation>ลาก่อน!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>โปรแกรมอ่านหน้าจออ่านออกเสียง: เม็ดบนสองเม็ดของหลักนี้ชิดคานอยู่กี่เม็ด ตัวเลขคงเป็นเลข 0-9</translatorcomment>
        <translation>
            <numerusform>เม็ดบน %n จาก 2 เม็ดชิดคาน</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>โปรแกรมอ่านหน้าจออ่านออกเสียง: เม็ดล่างห้าเม็ดของหลักนี้ชิดคานอยู่กี่เม็ด</translatorcomment>
        <translation>
            <numerusform>เม็ดล่าง %n จาก 5 เม็ดชิดคาน</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>คำแนะนำของปุ่มเม็ด (ขึ้นเมื่อวางเมาส์บนปุ่ม); %1 คือ 5 หรือ 1, %2 คือลำดับหลัก</translatorcomment>
        <translation>เลื่อนเม็ดค่า %1 หนึ่งเม็ดบนหลักที่ %2 จากขวา: เข้าหาคาน แล้วกลับที่เดิม</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>ประโยคหลังกดปุ่มเม็ด: %1 คือประโยค «ชิดคานกี่เม็ด», %2 คือลำดับหลัก, %3 คือตัวเลขใต้หลัก</translatorcomment>
        <translation>%1, หลักที่ %2: %3</translation>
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
        <translation>แสดงคำตอบแล้ว</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>อ่านหลังกด «ซ่อนคำตอบ»</translatorcomment>
        <translation>ซ่อนคำตอบแล้ว</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>อ่านหลังเปลี่ยนฐาน: %1 คือ «ฐาน 10» หรือ «ฐาน 16», %2 คือตัวเลขในช่อง</translatorcomment>
        <translation>%1, ผลรวม %2</translation>
    </message>
</context>
</TS>
