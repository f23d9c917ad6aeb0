#include "prescriptions/ChecagensReceita.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace receitas;

namespace {

TEST(ChecagensReceita, MedidasDigitadas)
{
    const struct
    {
        Medida medida;
        const char *texto;
        const char *mensagem; // empty = accepted
        const char *reescrito;
        bool alerta;
    } casos[] = {
        {Medida::Esferico, "-99,99", "", "-99,99", false},
        {Medida::Esferico, "99,99", "", "99,99", false},
        {Medida::Esferico, "-100", "Esférico não pode ser menor que 99.99.", "", false},
        {Medida::Esferico, "100", "Esférico não pode ser maior que 99.99.", "", false},
        {Medida::Cilindrico, "-99,99", "", "-99,99", false},
        {Medida::Cilindrico, "-99,991", "Cilíndrico não pode ser menor que 99.99.", "", false},
        {Medida::Esferico, "1,5", "", "1,50", false},
        {Medida::Esferico, "", "", "", false},
        {Medida::Eixo, "-1", "O campo eixo deve ser maior que zero.", "", false},
        {Medida::Eixo, "0", "", "0", false},
        {Medida::Eixo, "999", "", "999", false},
        {Medida::Eixo, "90", "", "90", false},
        {Medida::Eixo, "1000", "Eixo não pode ser maior que 999.", "", false},
        {Medida::Dp, "-0,5", "O campo DP deve ser maior que zero.", "", false},
        {Medida::Ap, "100", "AP não pode ser maior que 99.99.", "", false},
        {Medida::Prisma, "-1", "O campo Prisma deve ser maior que zero.", "", false},
        {Medida::Adicao, "0", "", "0,00", false},
        {Medida::Adicao, "-2", "O campo Ad deve ser maior que zero.", "", false},
        {Medida::Esferico, "1.5", "Devem ser informados apenas valores numéricos!", "", true},
        {Medida::Esferico, "1a", "Devem ser informados apenas valores numéricos!", "", true},
        {Medida::Esferico, "1-5", "Valor inválido para dados da receita!", "", true},
        // Allowed characters only, still no number.
        {Medida::Esferico, "-", "Valor inválido para dados da receita!", "", true},
        {Medida::Cilindrico, "1,2,3", "Valor inválido para dados da receita!", "", true},
    };
    for (const auto &c : casos) {
        const auto r = FValidaMedida(c.medida, QString::fromLatin1(c.texto));
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.texto;
        if (r.aceita())
            EXPECT_EQ(r.reescrito, QString::fromLatin1(c.reescrito)) << c.texto;
        else
            EXPECT_EQ(r.tipo == shell::TipoMensagem::Exclamacao, c.alerta) << c.texto;
    }
}

TEST(ChecagensReceita, MedidaEmBrancoEntreTextoEValor)
{
    EXPECT_EQ(medidaDoTexto(QString()), D("99999"));
    EXPECT_EQ(medidaDoTexto(QStringLiteral("  ")), D("99999"));
    EXPECT_EQ(medidaDoTexto(QStringLiteral("-1,25")), D("-1.25"));
    EXPECT_EQ(textoMedida(Medida::Esferico, D("99999")), QString());
    EXPECT_EQ(textoMedida(Medida::Eixo, D("99999")), QString());
    EXPECT_EQ(textoMedida(Medida::Esferico, D("-1.25")), QStringLiteral("-1,25"));
    EXPECT_EQ(textoMedida(Medida::Dp, D("1.5")), QStringLiteral("1,50"));
    EXPECT_EQ(textoMedida(Medida::Eixo, D("90.0000")), QStringLiteral("90"));
}

TEST(ChecagensReceita, GrupoDeLente)
{
    const auto lente = [](const char *produto, bool equilibrio, bool obrigatoria, const char *medida) {
        LenteDigitada l;
        l.produto = QString::fromLatin1(produto);
        l.lenteEquilibrio = equilibrio;
        l.receitaObrigatoria = obrigatoria;
        l.medidas[0] = QString::fromLatin1(medida);
        return l;
    };
    const struct
    {
        Grupo grupo;
        LenteDigitada lente;
        bool aguardando;
        const char *mensagem;
    } casos[] = {
        {Grupo::LOD, lente("000100 - LENTE", false, true, ""), false,
         "Informe os graus para o produto referente ao olho direito - longe."},
        {Grupo::LOD, lente("000100 - LENTE", true, true, ""), false, ""},   // balance lens alone
        {Grupo::LOD, lente("000100 - LENTE", false, false, ""), false, ""}, // family without prescriptions
        {Grupo::LOD, lente("000100 - LENTE", false, true, ""), true, ""},   // still waiting
        {Grupo::LOD, lente("000100 - LENTE", false, true, "1,00"), false, ""},
        {Grupo::POE, lente("", false, false, "1,00"), false,
         "Informe um produto para os graus informados para o olho esquerdo - perto."},
        {Grupo::LOE, lente("", true, false, ""), false,
         "Informe um produto para a lente de equilíbrio do olho esquerdo - longe."},
        {Grupo::POD, lente("", false, false, ""), false, ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FValidaLente(c.grupo, c.lente, c.aguardando), S(c.mensagem))
            << prefixoGrupo(c.grupo).toStdString();

    std::array<LenteDigitada, 4> lentes{};
    lentes[2] = lente("000100 - LENTE", true, true, "");
    EXPECT_TRUE(FSemGraus(lentes)); // the balance lens is no degree
    lentes[3] = lente("000100 - LENTE", false, true, "2");
    EXPECT_FALSE(FSemGraus(lentes));
}

TEST(ChecagensReceita, DatasDaReceita)
{
    const QDate movimento(2026, 3, 10);
    const auto base = [&] {
        DatasReceita d;
        d.movimento = movimento;
        d.receita = QStringLiteral("05/03/2026");
        d.prevista = QStringLiteral("20/03/2026");
        d.programada = QStringLiteral("15/03/2026");
        d.saidaLab = QStringLiteral("  /  /    ");
        d.entrega = QStringLiteral("  /  /    ");
        d.status = QStringLiteral("01");
        return d;
    };
    const struct
    {
        const char *nome;
        std::function<void(DatasReceita &)> muda;
        CampoData campo;
        const char *mensagem;
    } casos[] = {
        {"tudo certo", [](DatasReceita &) {}, CampoData::Nenhum, ""},
        {"prevista em branco", [](DatasReceita &d) { d.prevista = QStringLiteral("  /  /    "); },
         CampoData::Prevista, "Data prevista entrega não pode ficar em branco!"},
        {"prevista antes do movimento", [](DatasReceita &d) { d.prevista = QStringLiteral("09/03/2026"); },
         CampoData::Prevista, "A data prevista para entrega não pode ser menor que a data do movimento."},
        {"alteração aceita prevista passada",
         [](DatasReceita &d) {
             d.inclusao = false;
             d.prevista = QStringLiteral("09/03/2026");
             d.receita = QStringLiteral("01/03/2026");
             d.programadaHabilitada = false;
         },
         CampoData::Nenhum, ""},
        {"receita inválida", [](DatasReceita &d) { d.receita = QStringLiteral("31/02/2026"); },
         CampoData::Receita, "Data da receita inválida!  "},
        {"receita depois da prevista",
         [](DatasReceita &d) {
             d.receita = QStringLiteral("09/03/2026");
             d.prevista = QStringLiteral("10/03/2026");
             d.programada = QStringLiteral("10/03/2026");
         },
         CampoData::Nenhum, ""},
        {"receita depois do movimento", [](DatasReceita &d) { d.receita = QStringLiteral("11/03/2026"); },
         CampoData::Receita, "A data da receita não pode ser maior que a data do movimento."},
        {"programada depois da prevista",
         [](DatasReceita &d) { d.programada = QStringLiteral("21/03/2026"); }, CampoData::Programada,
         "A data programada do laboratório não pode ser maior que a data de previsão de entrega."},
        {"programada antes do movimento",
         [](DatasReceita &d) { d.programada = QStringLiteral("09/03/2026"); }, CampoData::Programada,
         "A data programada do laboratório não pode ser menor que a data do movimento."},
        {"aguardando aceita datas em branco",
         [](DatasReceita &d) {
             d.aguardando = true;
             d.receita = d.prevista = d.programada = QStringLiteral("  /  /    ");
         },
         CampoData::Nenhum, ""},
        {"status 03 exige a saída do laboratório", [](DatasReceita &d) { d.status = QStringLiteral("03"); },
         CampoData::SaidaLab, "Data de saída do laboratório não pode ficar em branco."},
        {"status 03 com a saída",
         [](DatasReceita &d) {
             d.status = QStringLiteral("03");
             d.saidaLab = QStringLiteral("10/03/2026");
         },
         CampoData::Nenhum, ""},
        {"entrega depois do movimento",
         [](DatasReceita &d) {
             d.status = QStringLiteral("04");
             d.entrega = QStringLiteral("11/03/2026");
         },
         CampoData::Entrega, "A data de entrega da receita não pode ser maior que a data do movimento."},
    };
    for (const auto &c : casos) {
        auto d = base();
        c.muda(d);
        const auto r = FValidaDatasReceita(d);
        EXPECT_EQ(r.campo, c.campo) << c.nome;
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.nome;
    }
}

// A date left with Enter: only its own rules; a blank date never passes, even while waiting.
TEST(ChecagensReceita, DataDeixadaComEnter)
{
    const QDate movimento(2026, 3, 10);
    const QString branco = QStringLiteral("  /  /    ");
    const struct
    {
        const char *nome;
        CampoData campo;
        std::function<void(DatasReceita &)> muda;
        const char *mensagem;
        bool limpa;
    } casos[] = {
        {"receita certa", CampoData::Receita, [](DatasReceita &) {}, "", false},
        {"receita em branco mesmo aguardando", CampoData::Receita,
         [&](DatasReceita &d) {
             d.receita = branco;
             d.aguardando = true;
         },
         "Data da receita não pode ficar em branco!", false},
        {"receita inválida", CampoData::Receita,
         [](DatasReceita &d) { d.receita = QStringLiteral("32/03/2026"); }, "Data da receita inválida!  ",
         true},
        {"receita depois da prevista", CampoData::Receita,
         [](DatasReceita &d) {
             d.prevista = QStringLiteral("08/03/2026");
             d.receita = QStringLiteral("09/03/2026");
         },
         "A data da receita não pode ser maior que a data de previsão de entrega.", true},
        {"receita depois do movimento, prevista em branco", CampoData::Receita,
         [&](DatasReceita &d) {
             d.prevista = branco;
             d.receita = QStringLiteral("11/03/2026");
         },
         "A data da receita não pode ser maior que a data do movimento.", true},
        {"aguardando não compara a receita", CampoData::Receita,
         [](DatasReceita &d) {
             d.aguardando = true;
             d.receita = QStringLiteral("11/03/2026");
         },
         "", false},
        {"programada depois da prevista", CampoData::Programada,
         [](DatasReceita &d) { d.programada = QStringLiteral("21/03/2026"); },
         "A data programada do laboratório não pode ser maior que a data de previsão de entrega.", true},
        {"programada antes do movimento", CampoData::Programada,
         [](DatasReceita &d) { d.programada = QStringLiteral("09/03/2026"); },
         "A data programada do laboratório não pode ser menor que a data do movimento.", true},
        {"prevista antes do movimento fica no campo", CampoData::Prevista,
         [](DatasReceita &d) { d.prevista = QStringLiteral("09/03/2026"); },
         "A data prevista para entrega não pode ser menor que a data do movimento.", false},
        {"prevista passada fora da inclusão", CampoData::Prevista,
         [](DatasReceita &d) {
             d.inclusao = false;
             d.prevista = QStringLiteral("09/03/2026");
         },
         "", false},
        {"saída depois do movimento", CampoData::SaidaLab,
         [](DatasReceita &d) { d.saidaLab = QStringLiteral("11/03/2026"); },
         "A data de saída do laboratório não pode ser maior que a data do movimento.", true},
        {"saída em branco no status 03", CampoData::SaidaLab,
         [](DatasReceita &d) { d.status = QStringLiteral("03"); },
         "Data de saída do laboratório não pode ficar em branco.", false},
        {"saída inválida", CampoData::SaidaLab,
         [](DatasReceita &d) { d.saidaLab = QStringLiteral("99/99/2026"); }, "Data inválida.", true},
        {"entrega em branco passa", CampoData::Entrega, [](DatasReceita &) {}, "", false},
        {"entrega depois do movimento", CampoData::Entrega,
         [](DatasReceita &d) { d.entrega = QStringLiteral("11/03/2026"); },
         "A data de entrega da receita não pode ser maior que a data do movimento.", false},
    };
    for (const auto &c : casos) {
        DatasReceita d;
        d.movimento = movimento;
        d.receita = QStringLiteral("05/03/2026");
        d.prevista = QStringLiteral("20/03/2026");
        d.programada = QStringLiteral("15/03/2026");
        d.saidaLab = d.entrega = branco;
        d.status = QStringLiteral("01");
        c.muda(d);
        const auto r = FConfereDataDigitada(c.campo, d);
        EXPECT_EQ(r.texto, S(c.mensagem)) << c.nome;
        EXPECT_EQ(r.limpaCampo, c.limpa) << c.nome;
    }
}

TEST(ChecagensReceita, EntregueEClientes)
{
    std::array<LenteDigitada, 4> lentes{};
    EXPECT_TRUE(FValidaEntregue(QStringLiteral("03"), true, lentes).aceita());
    const auto aguardando = FValidaEntregue(QStringLiteral("04"), true, lentes);
    EXPECT_TRUE(aguardando.voltaStatus);
    EXPECT_EQ(aguardando.texto,
              S("O status da receita não pode ser alterado para \"Entregue\" pois a mesma está "
                "\"Aguardando Receita\"."));
    lentes[1].produto = QStringLiteral("000100 - LENTE");
    lentes[1].receitaObrigatoria = true;
    const auto semGraus = FValidaEntregue(QStringLiteral("04"), false, lentes);
    ASSERT_TRUE(semGraus.grupo.has_value());
    EXPECT_EQ(*semGraus.grupo, Grupo::LOE);
    EXPECT_EQ(semGraus.texto,
              S("O status da receita não pode ser alterado para \"Entregue\". Informe a receita par "
                "o produto \"Olho esquerdo - Longe\"."));

    const QDate movimento(2026, 3, 10);
    const struct
    {
        const char *codigo;
        ClienteLido cliente;
        const char *mensagem;
    } casos[] = {
        {"", {}, "Cliente não pode ficar em branco."},
        {"00000001", {false, {}, {}}, "Cliente não cadastrado."},
        {"00000001", {true, QStringLiteral("N"), {}}, "Cliente não cadastrado."},
        {"00000001", {true, QStringLiteral("S"), {}}, ""},
        {"00000001", {true, QStringLiteral("S"), QDate(2026, 3, 11)}, ""},
        {"00000001",
         {true, QStringLiteral("S"), movimento},
         "Data da renovação do cliente vencida em 10/03/2026!\rPara realizar vendas para este cliente, "
         "atualize o "
         "campo \"Renovar em\" do cadastro de clientes."},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FConfereCliente(QString::fromLatin1(c.codigo), c.cliente, movimento).texto, S(c.mensagem))
            << c.codigo;
}

} // namespace
