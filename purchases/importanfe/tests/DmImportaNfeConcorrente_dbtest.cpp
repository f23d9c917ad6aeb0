#include "purchases/importanfe/DmImportaNfe.h"

#include "shell/db/Conexao.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ProcessosFilhos.h"

#include <gtest/gtest.h>

namespace {

// An emitter the database does not know: each child's own CNPJ for each import.
class EmitenteNovo : public compras::TClassNFeImportaXML
{
public:
    explicit EmitenteNovo(QString cnpj) : m_cnpj(std::move(cnpj)) {}
    QString FEmitCNPJ() override { return m_cnpj; }
    QString FEmitXNome() override { return QStringLiteral("FORNECEDOR ") + m_cnpj; }
    QString FEmitUF() override { return QStringLiteral("SP"); }

private:
    QString m_cnpj;
};

// Each child imports invoices of new suppliers, each registration in the import's unit of work.
TEST(ImportacaoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("FornecedoresNovosDeDuasEstacoes");
    auto c = teste::conexaoDoFilho();
    shell::Sessao sessao;
    sessao.CodEmpresaAtual = QStringLiteral("01");
    sessao.UsuarioAtual = QStringLiteral("ADMIN");
    compras::TDmImpNfe dm(*c);
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        EmitenteNovo l(QStringLiteral("%1%2")
                           .arg(teste::numeroDoFilho() + 1, 2, 10, QLatin1Char('0'))
                           .arg(i, 12, 10, QLatin1Char('0')));
        EXPECT_NO_THROW(shell::PExecutaUnidade(*c, [&] { dm.PCadastraEmitente(sessao, l); }));
    }
}

// Two workstations importing invoices of new suppliers at once: every supplier saved, each under its own
// code, sequential or per branch.
TEST(ImportacaoConcorrente, FornecedoresNovosDeDuasEstacoes)
{
    TESTE_SO_PELO_SERVIDOR();
    for (const char *numeracao : {"", "S"}) {
        SCOPED_TRACE(numeracao);
        teste::BancoTeste banco;
        auto c = banco.conectar();
        c->executar(QStringLiteral("UPDATE PARACAD SET CODFORNECEMP = :M"),
                    {{QStringLiteral("M"), QString::fromLatin1(numeracao)}});
        constexpr int kProcessos = 2, kImportacoes = 8;
        teste::rodaFilhos(QStringLiteral("ImportacaoConcorrente.ProcessoFilho"), banco.parametros().banco,
                          kProcessos, kImportacoes);
        const db::Linha r =
            c->consultar(QStringLiteral("SELECT COUNT(*) AS N, COUNT(DISTINCT CODFORNEC) AS D, "
                                        "COUNT(DISTINCT CGCCPF) AS C FROM FORNECE"))
                .primeira();
        EXPECT_EQ(r.inteiro(u"N"), kProcessos * kImportacoes);
        EXPECT_EQ(r.inteiro(u"D"), kProcessos * kImportacoes);
        EXPECT_EQ(r.inteiro(u"C"), kProcessos * kImportacoes);
    }
}

} // namespace
