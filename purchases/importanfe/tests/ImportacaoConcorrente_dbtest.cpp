// The same supplier's NF-e imported by two workstations at once, through the server.
#include "purchases/importanfe/ImportacaoItens.h"

#include "purchases/entrada/tests/BancoGravacao.h"
#include "purchases/importanfe/DmImportaNfe.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/ProcessosFilhos.h"

#include <QThread>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// One item of 000100, as the mapping left it.
class UmItem : public compras::TClassNFeImportaXML
{
public:
    int FDetCount() override { return 1; }
    QString FDetCProd(int) override { return QStringLiteral("000100"); }
    QString FDetQCom(int) override { return QStringLiteral("3"); }
    QString FDetVUnCom(int) override { return QStringLiteral("10,00"); }
    QString FDetVProd(int) override { return QStringLiteral("30.00"); }
};

// Each child imports invoice 8000 of 000012 in the import's one unit: the imported file's record, then the
// entry, held a while before its commit so that the other child meets it.
TEST(ImportacaoNFeConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("MesmaNotaEmDuasEstacoes");
    auto c = teste::conexaoDoFilho();
    shell::perguntaRetentativaInstalada() = [](int) { return true; };
    teste::CustoFalso custo;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "8000");
    UmItem leitor;
    try {
        shell::PExecutaUnidade(*c, [&] {
            compras::TDmImpNfe(*c).PGravaNfeImportada(
                QStringLiteral("01"), QStringLiteral("000012"), compras::OperacaoNfeImportada::Inclusao,
                QByteArray("<nfeProc n=\"") + QByteArray::number(teste::numeroDoFilho()) + "\"/>",
                QStringLiteral("8000"));
            compras::FImportaNFe(*c, *e, leitor, QStringLiteral("v200"), portas);
            QThread::msleep(300);
        });
        std::cout << "filho " << teste::numeroDoFilho() << ": importou\n";
    } catch (const shell::ErroNegocio &x) {
        EXPECT_EQ(x.texto(), compras::FMensagemNfeJaImportada());
        std::cout << "filho " << teste::numeroDoFilho() << ": já importada\n";
    }
}

// One entry with its item once, one record of the file; the other workstation is told it is imported.
TEST(ImportacaoNFeConcorrente, MesmaNotaEmDuasEstacoes)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    teste::preparaBancoGravacao(*c);
    teste::rodaFilhos(QStringLiteral("ImportacaoNFeConcorrente.ProcessoFilho"), banco.parametros().banco, 2,
                      1);
    const auto conta = [&](const char *sql) {
        return c->consultar(QString::fromLatin1(sql)).primeira().inteiro(u"N");
    };
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM NFENTRC WHERE NUMERONF = '8000'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM NFENTRI WHERE NUMERONF = '8000'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM NFEIMPORTADAS"), 1);
}

} // namespace
