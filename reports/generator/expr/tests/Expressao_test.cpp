#include "reports/generator/expr/Expressao.h"
#include "reports/generator/expr/tests/Casos.h"
#include "reports/generator/expr/tests/Exercita.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <map>

using namespace relatorios::expr;
using casos::Caso;
using casos::kErroConstrucao;
using casos::kErroLeitura;

namespace {

// The texts of the language use the system's separators: the station's are Brazilian.
const bool kLocale = (QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)), true);

QString mensagemDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EExpression &e) {
        return e.mensagem();
    }
    return QStringLiteral("<sem erro>");
}

void confere(const Caso &c, const IFuncoesUsuario *funcoes = nullptr,
             const TFuncaoIdentificador &identificador = {})
{
    SCOPED_TRACE(c.texto);
    const QString texto = QString::fromUtf8(c.texto);
    if (c.tipo == casos::kErroConstrucao) {
        const QString m = mensagemDe([&] { (void)FCriaExpressao(texto, funcoes, identificador); });
        ASSERT_NE(m, QStringLiteral("<sem erro>"));
        if (c.esperado) {
            EXPECT_EQ(m, QString::fromUtf8(c.esperado));
        } else {
            EXPECT_TRUE(m.startsWith(QStringLiteral("Erro ao interpretar a expressão %1:\r").arg(texto)))
                << m.toStdString();
        }
        return;
    }
    PExpressao e;
    const QString m = mensagemDe([&] { e = FCriaExpressao(texto, funcoes, identificador); });
    ASSERT_TRUE(e) << m.toStdString();
    if (c.tipo == casos::kErroLeitura) {
        const QString lida = mensagemDe([&] {
            (void)e->FTipoExpressao();
            (void)e->FNulo();
            (void)e->FComoTexto();
        });
        ASSERT_NE(lida, QStringLiteral("<sem erro>"));
        if (c.esperado) {
            EXPECT_EQ(lida, QString::fromUtf8(c.esperado));
        }
        EXPECT_FALSE(lida.startsWith(u"Erro ao interpretar")) << "reading errors are not wrapped";
        return;
    }
    EXPECT_EQ(e->FTipoExpressao(), c.tipo);
    EXPECT_EQ(e->FNulo(), c.nulo);
    EXPECT_EQ(e->FComoTexto(), QString::fromUtf8(c.esperado));
}

TEST(Expressao, CasosDaLinguagem)
{
    ASSERT_TRUE(kLocale);
    for (const Caso &c : casos::kLinguagem)
        confere(c);
}

TEST(Expressao, CasosDasFuncoes)
{
    for (const Caso &c : casos::kFuncoes)
        confere(c);
}

// The natural values where the text form rounds to 15 digits or depends on today.
TEST(Expressao, ValoresReais)
{
    const struct
    {
        const char *texto;
        double valor;
        double tolerancia;
    } casos[] = {
        {"PI * 2", 6.283185307179586, 0},
        {"HOJE + 30", FHoje() + 30, 0},
        {"JUROS(1000, 3, HOJE + 30, HOJE, VERDADEIRO)", 30, 1e-9},
        {"JUROS(1000, 3, HOJE + 30, HOJE, FALSO)", 30, 1e-9},
        {"JUROS(1000, 3, HOJE + 15, HOJE, FALSO)", 15, 1e-9},
        {"ELEVA(2, 0.5)", 1.4142135623730951, 1e-15},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        const PExpressao e = FCriaExpressao(QString::fromUtf8(c.texto));
        EXPECT_NEAR(e->FComoReal(), c.valor, c.tolerancia);
    }
    EXPECT_EQ(FCriaExpressao(QStringLiteral("HOJE + 30"))->FTipoExpressao(), tDataHora);
    // Compared with a text, a date is compared as it is written.
    EXPECT_TRUE(FCriaExpressao(QStringLiteral("HOJE = '%1'").arg(FTextoDataHora(FHoje())))->FComoLogico());
    EXPECT_TRUE(FCriaExpressao(QStringLiteral("NOT NULO"))->FComoLogico());
}

TEST(Expressao, TextoDeDataHora)
{
    EXPECT_EQ(FTextoDataHora(45285), QStringLiteral("25/12/2023"));
    EXPECT_EQ(FTextoDataHora(45285.5), QStringLiteral("25/12/2023 12:00:00"));
    EXPECT_EQ(FTextoDataHora(0), QStringLiteral("30/12/1899"));
    EXPECT_THROW(FTextoDataHora(1e300), EExpression);
}

// Names reach the resolver upper-cased and whole; a node it returns takes over the arguments.
TEST(Expressao, ResolvedorRecebeNomesEArgumentos)
{
    std::vector<std::pair<QString, int>> pedidos;
    const TFuncaoIdentificador resolvedor = [&](const QString &nome, PParametros &args) -> PExpressao {
        pedidos.emplace_back(nome, args ? args->FQtde() : -1);
        if (nome == u"PRINCIPAL.VALOR")
            return std::make_unique<TFloatLiteral>(12.5);
        if (nome == u":DATAINI") {
            auto e = std::make_unique<TDateTimeLiteral>(0);
            e->PAnula();
            return e;
        }
        if (nome == u"SOMA" && args)
            return std::make_unique<TIntegerLiteral>(args->FQtde());
        return nullptr;
    };
    EXPECT_EQ(FCriaExpressao(QStringLiteral("principal.valor * 2"), nullptr, resolvedor)->FComoTexto(),
              u"25");
    const PExpressao data = FCriaExpressao(QStringLiteral(":dataini"), nullptr, resolvedor);
    EXPECT_TRUE(data->FNulo());
    EXPECT_EQ(data->FComoTexto(), QString());
    EXPECT_EQ(FCriaExpressao(QStringLiteral("Soma(1, 2, 3)"), nullptr, resolvedor)->FComoInteiro(), 3);
    // Keywords and built-in functions are never offered to the resolver.
    (void)FCriaExpressao(QStringLiteral("T + TRUNCA(1)"), nullptr, resolvedor);
    const std::vector<std::pair<QString, int>> esperados = {{QStringLiteral("PRINCIPAL.VALOR"), -1},
                                                            {QStringLiteral(":DATAINI"), -1},
                                                            {QStringLiteral("SOMA"), 3}};
    EXPECT_EQ(pedidos, esperados);
}

// A field is built with its record and printed later, maybe after a page change: PAGINA is the
// page it prints on.
TEST(Expressao, PaginaLidaAoLer)
{
    PaginaRelatorio = 3;
    const PExpressao e = FCriaExpressao(QStringLiteral("'Pag. ' + TEXTO(PAGINA)"));
    PaginaRelatorio = 4;
    EXPECT_EQ(e->FComoTexto(), QStringLiteral("Pag. 4"));
    PaginaRelatorio = 0;
}

// Deep texts are refused before they exhaust the stack of the build, the reading or the freeing.
TEST(Expressao, AninhamentoLimitado)
{
    const QString profundos[] = {
        QString(300, u'(') + u'1' + QString(300, u')'),
        QString(300, u'-') + u'1',
        QStringLiteral("1") + QStringLiteral(" + 1").repeated(300),
        QStringLiteral("TRUNCA(").repeated(300) + u'1' + QString(300, u')'),
    };
    for (const QString &t : profundos)
        EXPECT_THROW((void)FCriaExpressao(t), EExpression) << t.left(20).toStdString();
    EXPECT_EQ(FCriaExpressao(QString(100, u'(') + u'1' + QString(100, u')'))->FComoInteiro(), 1);
    EXPECT_EQ(FCriaExpressao(QStringLiteral("1") + QStringLiteral(" + 1").repeated(200))->FComoInteiro(),
              201);
}

// SE in the comparisons of SE's condition: reading the branch once per level keeps a 40-level
// formula instant (read twice per level it would take 2^40 readings).
TEST(Expressao, SeAninhadoNaCondicao)
{
    QString t = QStringLiteral("1");
    for (int i = 0; i < 40; ++i)
        t = QStringLiteral("SE(%1 > 0, 1, 2)").arg(t);
    const PExpressao e = FCriaExpressao(t);
    EXPECT_EQ(e->FTipoExpressao(), tInteiro);
    EXPECT_EQ(e->FComoInteiro(), 1);
}

TEST(Expressao, SomenteDigitos)
{
    const std::pair<const char *, bool> casos[] = {
        {"", false}, {"0123", true}, {"12a", false}, {"-1", false}, {" 1", false}};
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(FSomenteDigitos(QString::fromUtf8(texto)), esperado) << texto;
}

class FuncoesMemoria : public IFuncoesUsuario
{
public:
    std::map<QString, FuncaoUsuario> linhas;
    std::optional<FuncaoUsuario> FLocaliza(const QString &nome) const override
    {
        const auto i = linhas.find(nome);
        return i == linhas.end() ? std::nullopt : std::optional(i->second);
    }
};

TEST(Expressao, FuncoesDoUsuario)
{
    FuncoesMemoria f;
    f.linhas[QStringLiteral("SOMA2")] = {QStringLiteral("FF"), QStringLiteral("PARAM1 + PARAM2")};
    f.linhas[QStringLiteral("DOBRO")] = {QStringLiteral("I"), QStringLiteral("PARAM1 * 2")};
    f.linhas[QStringLiteral("soma3")] = {QStringLiteral("FFF"), QStringLiteral("PARAM1")};
    f.linhas[QStringLiteral("ZERO")] = {QString(), QStringLiteral("0")};
    f.linhas[QStringLiteral("RUIM")] = {QString(), QStringLiteral("1 +")};
    f.linhas[QStringLiteral("FORA")] = {QStringLiteral("F"), QStringLiteral("PARAM2")};
    f.linhas[QStringLiteral("CAMPO")] = {QString(), QStringLiteral("PRINCIPAL.VALOR * 2")};
    f.linhas[QStringLiteral("DIA")] = {QStringLiteral("D"), QStringLiteral("PARAM1 + 1")};
    f.linhas[QStringLiteral("CHAMA")] = {QStringLiteral("S"), QStringLiteral("SE(PARAM1 = 'a', 1 / 0, 2)")};
    f.linhas[QStringLiteral("UMNOMEMUITOLONGO1")] = {QString(), QStringLiteral("1")};
    const TFuncaoIdentificador campos = [](const QString &nome, PParametros &) -> PExpressao {
        if (nome == u"PRINCIPAL.VALOR")
            return std::make_unique<TIntegerLiteral>(21);
        return nullptr;
    };
    const Caso casos[] = {
        {"SOMA2(1, 2)", 3, "3"},
        {"soma2(1, 2.5)", 2, "3,5"},
        {"DOBRO(SOMA2(1, 2))", 3, "6"},
        {"SOMA2(V, 1)", 3, "2"},
        {"ZERO + 1", 3, "1"},
        {"CAMPO", 3, "42"},
        {"DIA(HOJE) > HOJE", 4, "VERDADEIRO"},
        {"CHAMA('b')", 3, "2"},
        {"CHAMA('a')", kErroLeitura, nullptr},
        {"SOMA2(1)", kErroConstrucao,
         "Erro ao interpretar a expressão SOMA2(1):\rNúmero de parâmetros inválido para a função "
         "SOMA2:\rEsta "
         "função utiliza 2 parâmetros, mas foram informado(s) 1"},
        {"SOMA2", kErroConstrucao,
         "Erro ao interpretar a expressão SOMA2:\rNúmero de parâmetros inválido para a função SOMA2:\rEsta "
         "função utiliza 2 parâmetros, mas não foi informado nenhum."},
        {"SOMA2('a', 2)", kErroConstrucao,
         "Erro ao interpretar a expressão SOMA2('a', 2):\rErro ao interpretar a função SOMA2:\rParâmetro nº "
         "1 "
         "inválido para a função SOMA2:\rEsperado Real, encontrado Texto"},
        {"DOBRO(1.5)", kErroConstrucao,
         "Erro ao interpretar a expressão DOBRO(1.5):\rErro ao interpretar a função DOBRO:\rParâmetro nº 1 "
         "inválido para a função DOBRO:\rEsperado Inteiro, encontrado Real"},
        {"ZERO()", kErroConstrucao, "Erro ao interpretar a expressão ZERO():\rFinal inesperado do fator"},
        // An error in a body arrives wrapped three times: the call's text, the function, the body's text.
        {"RUIM", kErroConstrucao,
         "Erro ao interpretar a expressão RUIM:\rErro ao interpretar a função RUIM:\rErro ao interpretar a "
         "expressão 1 +:\rFinal inesperado do fator"},
        // Past the call's arguments, PARAMn is an ordinary name of the caller's resolver.
        {"FORA(1)", kErroConstrucao,
         "Erro ao interpretar a expressão FORA(1):\rErro ao interpretar a função FORA:\rErro ao interpretar "
         "a "
         "expressão PARAM2:\rIdentificador desconhecido PARAM2"},
        // Names are looked up exactly as upper-cased: a row stored in lower case is never found.
        {"SOMA3(1, 2, 3)", kErroConstrucao,
         "Erro ao interpretar a expressão SOMA3(1, 2, 3):\rIdentificador desconhecido SOMA3"},
        {"UMNOMEMUITOLONGO1", kErroConstrucao,
         "Erro ao interpretar a expressão UMNOMEMUITOLONGO1:\rIdentificador desconhecido UMNOMEMUITOLONGO1"},
    };
    for (const Caso &c : casos)
        confere(c, &f, campos);
    // Without the table, user functions are not looked up.
    confere({"ZERO", casos::kErroConstrucao,
             "Erro ao interpretar a expressão ZERO:\rIdentificador desconhecido ZERO"});
}

// A body calling itself, directly or through another, stops with an error instead of building
// without end.
TEST(Expressao, FuncaoQueChamaASiMesma)
{
    FuncoesMemoria f;
    f.linhas[QStringLiteral("LACO")] = {QStringLiteral("I"), QStringLiteral("LACO(PARAM1) + 1")};
    f.linhas[QStringLiteral("IDA")] = {QString(), QStringLiteral("VOLTA")};
    f.linhas[QStringLiteral("VOLTA")] = {QString(), QStringLiteral("IDA")};
    for (const char *t : {"LACO(1)", "IDA"}) {
        const QString m = mensagemDe([&] { (void)FCriaExpressao(QString::fromUtf8(t), &f); });
        EXPECT_TRUE(
            m.startsWith(QStringLiteral("Erro ao interpretar a expressão %1:\r").arg(QString::fromUtf8(t))))
            << m.toStdString();
    }
}

// Every seed and every input the fuzzer ever found, through what the fuzz target does.
TEST(Expressao, EntradasDoFuzzer)
{
    for (const Caso &c : casos::kLinguagem)
        casos::exercita(QByteArray(c.texto));
    for (const Caso &c : casos::kFuncoes)
        casos::exercita(QByteArray(c.texto));
    const QDir pasta(QStringLiteral(EXPR_ACHADOS));
    for (const QString &nome : pasta.entryList(QDir::Files)) {
        SCOPED_TRACE(nome.toStdString());
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        casos::exercita(f.readAll());
    }
}

} // namespace
