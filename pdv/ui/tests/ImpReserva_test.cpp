#include "pdv/ui/ImpReserva.h"

#include "pdv/tests/support/BancoPdv.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace pdv;

namespace {

// Branch 01: 00000001 of ANA open, 00000002 of BIA with an item taken, 00000003 of CIDA made from
// quote 00000077; 00000004 of ANA in branch 02.
class ImpReservaTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        teste::aplicacao();
        BancoPdv::SetUp();
        cliente("00000007", "ANA");
        cliente("00000008", "BIA");
        cliente("00000009", "CIDA");
        reserva("00000001", "01", "00000007", nullptr, "N");
        reserva("00000002", "01", "00000008", nullptr, "S");
        reserva("00000003", "01", "00000009", "00000077", "N");
        reserva("00000004", "02", "00000007", nullptr, "N");
    }
    void reserva(const char *cod, const char *filial, const char *cli, const char *orc, const char *baixado)
    {
        exec(S("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODCLIENTE, DATARESERVA, CODORC) VALUES (:R, "
               ":F, "
               ":C, '2026-03-02', :O)"),
             {{S("R"), S(cod)},
              {S("F"), S(filial)},
              {S("C"), S(cli)},
              {S("O"), orc ? db::Valor(S(orc)) : db::Valor()}});
        exec(
            S("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE, PRECO, BAIXADO) VALUES (:R, "
              "'000001', '0000', 1, 10, :B)"),
            {{S("R"), S(cod)}, {S("B"), S(baixado)}});
    }
    void abre()
    {
        dlg = std::make_unique<TFrmImpReserva>(*cx, S("01"));
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        QCoreApplication::processEvents();
        mensagens.limpa();
    }
    void digitaEnter(const char *texto)
    {
        dlg->CodReserva->setFocus();
        dlg->CodReserva->clear();
        QTest::keyClicks(dlg->CodReserva, QString::fromLatin1(texto));
        QTest::keyClick(dlg->CodReserva, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    shell::MensageiroGravador mensagens{true};
    std::unique_ptr<TFrmImpReserva> dlg;
};

TEST_F(ImpReservaTest, ListaSoOQueOOkAceita)
{
    abre();
    EXPECT_EQ(dlg->windowTitle(), S("Importação de Reserva"));
    EXPECT_EQ(dlg->CodReserva->maxLength(), 8);
    EXPECT_EQ(QApplication::focusWidget(), dlg->CodReserva);
    QStringList itens;
    for (int i = 1; i < dlg->MostraReserva->count(); ++i)
        itens << dlg->MostraReserva->itemText(i);
    EXPECT_EQ(itens, QStringList{S("ANA ; 00000001")});
}

// Letters vanish as they are typed; a code found shows its client and date and sends the focus to
// Ok; the refusals keep the focus on the code, the one not found emptied.
TEST_F(ImpReservaTest, CodigoDigitadoComEnter)
{
    const struct
    {
        const char *digitado, *campo, *cliente, *data, *mensagem, *titulo;
        bool focoNoOk;
    } casos[] = {
        {"1", "00000001", "ANA", "02/03/2026", "", "", true},
        {"a0b0000001", "00000001", "ANA", "02/03/2026", "", "", true},
        {"4", "", "", "", "Reserva não localizada!", "Registro não encontrado", false},
        {"2", "00000002", "BIA", "02/03/2026", "Esta reserva já foi importada!", "Importação não permitida",
         false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        abre();
        digitaEnter(c.digitado);
        EXPECT_EQ(dlg->CodReserva->text(), S(c.campo));
        EXPECT_EQ(dlg->NomeCliente->text(), S(c.cliente));
        EXPECT_EQ(dlg->DataReserva->text().trimmed(), *c.data ? S(c.data) : S("//"));
        EXPECT_EQ(mensagens.textos(), *c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        if (*c.mensagem) {
            ASSERT_FALSE(mensagens.mensagens().empty());
            EXPECT_EQ(mensagens.mensagens()[0].titulo, S(c.titulo));
        }
        EXPECT_EQ(QApplication::focusWidget(),
                  c.focoNoOk ? static_cast<QWidget *>(dlg->BtOK) : dlg->CodReserva);
    }
}

TEST_F(ImpReservaTest, OkEntregaOCodigoOuRecusa)
{
    const struct
    {
        const char *codigo, *mensagem;
        bool aceito;
    } casos[] = {
        {"", "Código da reserva não pode ficar em branco.", false},
        {"3",
         "Esta reserva foi gerada pelo orçamento: 00000077\rSó é possivel utiliza-la a partir da importação "
         "de seu "
         "orçamento.",
         false},
        {"2", "Esta reserva já foi importada!", false},
        {"1", "", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        abre();
        dlg->CodReserva->setText(S(c.codigo));
        dlg->BtOK->click();
        EXPECT_EQ(mensagens.textos(), *c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        EXPECT_EQ(dlg->result() == QDialog::Accepted, c.aceito);
        EXPECT_EQ(dlg->codReservaImportar(), c.aceito ? S("00000001") : QString());
    }
}

// A pick in the list fills the code, the client and the date; an emptied code clears them.
TEST_F(ImpReservaTest, ListaEscolhidaPreencheOCodigo)
{
    abre();
    dlg->MostraReserva->setCurrentIndex(1);
    Q_EMIT dlg->MostraReserva->activated(1);
    EXPECT_EQ(dlg->CodReserva->text(), S("00000001"));
    EXPECT_EQ(dlg->NomeCliente->text(), S("ANA"));
    dlg->CodReserva->setFocus();
    dlg->CodReserva->selectAll();
    QTest::keyClick(dlg->CodReserva, Qt::Key_Backspace);
    EXPECT_TRUE(dlg->NomeCliente->text().isEmpty());
    EXPECT_EQ(dlg->MostraReserva->currentIndex(), 0);
}

// Esc leaves without a reservation.
TEST_F(ImpReservaTest, EscSaiSemReserva)
{
    abre();
    dlg->CodReserva->setText(S("1"));
    QTest::keyClick(dlg->CodReserva, Qt::Key_Escape);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_TRUE(dlg->codReservaImportar().isEmpty());
}

} // namespace
