// The areas' date checks complete a typed date with the century pivot their caller gives (the
// session's), and hand a suspicious year back to the form as the "Alerta" warning that comes before
// the date's refusal: none of them reads the program-wide state or shows a box itself.
#include "clients/CartasSelecao.h"
#include "clients/Creditos.h"
#include "clients/FichaCadastral.h"
#include "clients/Verificacoes.h"
#include "deliveries/EstadoDefineEntrega.h"
#include "prescriptions/ChecagensReceita.h"
#include "products/SelecaoProdutos.h"
#include "shell/nucleo/Mensagens.h"
#include "suppliers/ClientesConveniados.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// What a check left: the date text it wrote back, the warnings and the refusal's text.
struct Completada
{
    QString texto;
    std::vector<shell::Aviso> avisos{};
    QString recusa{};
};

struct Caso
{
    const char *nome;
    std::function<Completada(const QString &digitado, int anoBase)> confere;
    const char *recusaSuspeita; // the refusal that follows the warning
};

const QDate kHoje = QDate::currentDate();

const std::vector<Caso> &casos()
{
    static const std::vector<Caso> lista{
        {"client letters' period",
         [](const QString &digitado, int anoBase) {
             Completada c;
             QString fim;
             c.texto = digitado;
             c.recusa = clientes::FCompletaPeriodoCarta(c.texto, fim, kHoje, anoBase, c.avisos);
             return c;
         },
         "Data inválida."},
        {"customer credit",
         [](const QString &digitado, int anoBase) {
             clientes::EntradaCredito e;
             e.data = digitado;
             const clientes::ResultadoCheck r = clientes::FCheckData(e, anoBase);
             return Completada{e.data, r.recusa.avisos, r.recusa.texto};
         },
         "Data do Lançamento inválida.  "},
        {"credit application",
         [](const QString &digitado, int anoBase) {
             QString t = digitado;
             const clientes::ResultadoFicha r = clientes::FValidaDataFicha(t, anoBase, kHoje);
             return Completada{t, r.recusa.avisos, r.recusa.texto};
         },
         "Data Inválida!"},
        {"client form",
         [](const QString &digitado, int anoBase) {
             clientes::TelaCliente t;
             t.anoBase = anoBase;
             t.define(QStringLiteral("Dt_Nascimento"), digitado);
             const shell::Recusa r = clientes::Dt_NascimentoExit2({}, t);
             return Completada{t.texto(QStringLiteral("Dt_Nascimento")), r.avisos, r.texto};
         },
         "Data inválida."},
        {"delivery plan",
         [](const QString &digitado, int anoBase) {
             entregas::EstadoDefineEntrega e;
             e.linhas.push_back({});
             e.linhas[0].Data = digitado;
             // Long ago, so that no completed date is before it.
             const auto r = e.FValidaDataPrevista(0, QDate(1900, 1, 1), anoBase);
             return r ? Completada{e.linhas[0].Data, r->avisos, r->texto} : Completada{e.linhas[0].Data};
         },
         "Data inválida."},
        {"prescription",
         [](const QString &digitado, int anoBase) {
             receitas::DatasReceita d;
             d.receita = digitado;
             d.movimento = kHoje;
             d.anoBase = anoBase;
             d.aguardando = true;
             const receitas::ResultadoDatas r =
                 receitas::FConfereDataDigitada(receitas::CampoData::Receita, d);
             const auto lida = receitas::dataDigitada(digitado, kHoje, anoBase);
             return Completada{lida ? lida->toString(QStringLiteral("dd/MM/yyyy")) : QString(), r.avisos,
                               r.texto};
         },
         "Data da receita inválida!  "},
        {"product selection",
         [](const QString &digitado, int anoBase) {
             const produtos::DataSelecao d = produtos::FValidaDataSelecao(digitado, true, {}, anoBase, kHoje);
             return Completada{d.texto, d.recusa.avisos, d.recusa.texto};
         },
         "Data inválida!"},
        {"agreement clients",
         [](const QString &digitado, int anoBase) {
             fornecedores::FiltroConveniados f;
             f.dataIni = digitado;
             bool final = false;
             Completada c;
             c.recusa = fornecedores::FCompletaDatasConveniados(f, false, final, anoBase, c.avisos);
             c.texto = f.dataIni;
             return c;
         },
         "Data Inválida !"},
    };
    return lista;
}

} // namespace

TEST(DatasCompletadas, PivoDoChamadorEAvisoDeAnoSuspeitoDevolvido)
{
    shell::MensageiroGravador gravador;
    for (const Caso &c : casos()) {
        SCOPED_TRACE(c.nome);
        // The pivot is the caller's: 24 is of the 2000s below a pivot of 50, of the 1900s with 0.
        for (const auto &[anoBase, esperado] : {std::pair{50, "15/03/2024"}, std::pair{0, "15/03/1924"}}) {
            const Completada r = c.confere(S("15/03/24  "), anoBase);
            EXPECT_EQ(r.texto, S(esperado)) << anoBase;
            EXPECT_TRUE(r.avisos.empty()) << anoBase;
            EXPECT_EQ(r.recusa, QString()) << anoBase;
        }
        // A year closing up to three digits: the warning comes back, then the date's refusal.
        const Completada r = c.confere(S("15/03/2 24"), 50);
        ASSERT_EQ(r.avisos.size(), 1u);
        EXPECT_EQ(r.avisos[0].tipo, shell::TipoMensagem::Exclamacao);
        EXPECT_EQ(r.avisos[0].titulo, S("Alerta"));
        EXPECT_EQ(r.avisos[0].texto, S("Atenção data suspeita:\r15/03/224"));
        EXPECT_EQ(r.recusa, S(c.recusaSuspeita));
    }
    // Nothing was shown: the forms show what came back.
    EXPECT_TRUE(gravador.mensagens().empty());
}
