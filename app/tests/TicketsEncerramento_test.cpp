// The sale closing's printout after its commit with the plans' setting ImprimeEntregaFinalPDV: the
// program's own faces and hooks, the deliveries' print prompt answered, the printer a file.
#include "app/FacesPdv.h"
#include "app/Forms.h"
#include "deliveries/Entregas.h"
#include "pdv/ui/ImpressaoPdvTela.h"
#include "printing/ConfiguracaoImpressao.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class TicketsEncerramentoTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::aplicacao(); }
    void SetUp() override
    {
        shell::globais().CodEmpresaAtual = S("01");
        cx = banco.conectar();
        for (const char *s : {
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'ARROZ 5KG', "
                 "'UN')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000002', 'FEIJAO 1KG', "
                 "'UN')",
                 "INSERT INTO PEDIDOC (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE) VALUES ('01', "
                 "'00000123', '55', '000001')",
                 "INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODPROD, PRECOUNIT, CODCLIENTE, "
                 "CODGRADE) VALUES ('01', '00000123', '55', '000001', 10, '000001', '0000')",
                 "INSERT INTO PEDIDOI (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODPROD, PRECOUNIT, CODCLIENTE, "
                 "CODGRADE) VALUES ('01', '00000123', '55', '000002', 8, '000001', '0000')",
                 "UPDATE PARAMENTREGA SET QTDVIASTIPO_R = 1, QTDVIASTIPO_E = 1",
                 "UPDATE PARAFAT SET UTILIZACONTROLEENTREGA = 'S'",
                 "UPDATE PARAPDV SET CONTROLEENTREGAPDV = 'S'",
             })
            cx->executar(QString::fromUtf8(s));
        const auto idC = entregas::FProximoIdEntregaC(*cx);
        cx->executar(S("INSERT INTO ENTREGAC (CODEMPRESA, IDENTREGAC, DOCUMENTO, TIPO) VALUES ('01', :I, "
                       "'00000123', '55')"),
                     {{S("I"), idC}});
        for (const auto &[prod, tipo] : {std::pair{"000001", "R"}, std::pair{"000002", "E"}})
            cx->executar(S("INSERT INTO ENTREGAI (CODEMPRESA, IDENTREGAI, IDENTREGAC, CODPROD, TIPOENTREGA, "
                           "QUANTIDADE, DATAPENTREGA) VALUES ('01', :I, :C, :P, :T, 1, '2025-03-10')"),
                         {{S("I"), entregas::FProximoIdEntregaI(*cx)},
                          {S("C"), idC},
                          {S("P"), S(prod)},
                          {S("T"), S(tipo)}});
        cx->executar(S("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, CONFIGLOCAL, PORTA, IMPRESSORA, "
                       "TAMANHOFORM) VALUES (:S, 'DISTENTR', '*DEFAULT*', :P, 'pfEpson9pinos', 66)"),
                     {{S("S"), shell::globais().CodSistema}, {S("P"), saida()}});
        // The order's own printout stays out: without layout rows nothing is asked for it.
        cx->executar(S("DELETE FROM TABPDV"));
        impressao::TelaImp();
        impressao::conexaoImpressao() = [this] { return cx.get(); };
        app::instalaFacesPdv();
        anterior = pdv::impressoesPedido().ticketsEntrega;
        pdv::impressoesPedido().ticketsEntrega = &app::imprimeTicketsEntregaPdv;
    }
    void TearDown() override
    {
        pdv::impressoesPedido().ticketsEntrega = anterior;
        impressao::conexaoImpressao() = nullptr;
    }
    QString saida() const { return pasta.filePath(S("impressora.txt")); }
    QByteArray impresso() const
    {
        QFile f(saida());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir pasta;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    decltype(pdv::ImpressoesPedido::ticketsEntrega) anterior;
};

// "1" prints every ticket of the plan, "2" the deliveries' only; another value prints the order instead
// (here without layout rows: nothing is asked, no ticket).
TEST_F(TicketsEncerramentoTest, TicketsDoPlanoPeloParametro)
{
    struct Caso
    {
        const char *parametro;
        bool prompt, retirada, entrega;
    };
    for (const Caso &c :
         {Caso{"1", true, true, true}, Caso{"2", true, false, true}, Caso{"0", false, false, false}}) {
        SCOPED_TRACE(c.parametro);
        QFile::remove(saida());
        cx->executar(S("UPDATE PARAMENTREGA SET IMPRIMEENTREGAFINALPDV = :V"), {{S("V"), S(c.parametro)}});
        shell::MensageiroGravador mensagens;
        bool perguntou = false;
        if (c.prompt)
            QTimer::singleShot(0, [&perguntou] {
                perguntou = impressao::TelaImp()->isVisible();
                impressao::TelaImp()->BtImprimir->click();
            });
        pdv::PImprimeVendaEncerrada(
            *cx, {S("00000123"), S("000001"), S("I"), QDate(2025, 3, 10), S("0001"), {}}, nullptr);
        EXPECT_EQ(perguntou, c.prompt);
        const QByteArray texto = impresso();
        EXPECT_EQ(texto.contains("R 000001 ARROZ 5KG"), c.retirada) << texto.constData();
        EXPECT_EQ(texto.contains("E 000002 FEIJAO 1KG"), c.entrega) << texto.constData();
        EXPECT_EQ(mensagens.textos(), QStringList());
    }
}

} // namespace
