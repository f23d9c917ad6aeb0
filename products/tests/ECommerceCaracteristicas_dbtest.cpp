#include "products/ECommerceCaracteristicas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace produtos;

namespace {

QString L(const char *s)
{
    return QString::fromUtf8(s);
}

class ECommerceCaracteristicasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        dm = std::make_unique<TDmEComCaracteGrupo>(*cx);
        for (const char *g : {"001", "002"})
            cx->executar(QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES (:PG, 'G')"),
                         {{QStringLiteral("PG"), L(g)}});
        cx->executarDireto(QStringLiteral(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000001', 'FURADEIRA', '001')"));
        cx->executarDireto(QStringLiteral(
            "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000002', 'SERRA', '001')"));
        //            code     group  name        mandatory active
        caracteristica("00001", "001", "Voltagem", "S", "S");
        caracteristica("00002", "001", "Material", "N", "S");
        caracteristica("00003", "001", "Antiga", "N", "N");
        caracteristica("A'1", "002", "Cor", "N", "S"); // a quote in a key
        for (const char *v : {"110V", "220V", "BIVOLT"})
            valorPermitido("00001", v);
        valorPermitido("00002", "ACO");
    }

    void caracteristica(const char *cod, const char *grupo, const char *nome, const char *obrig,
                        const char *ativo)
    {
        cx->executar(QStringLiteral("INSERT INTO ECOM_CARACTGRUPO (CODCARACTEGRUPO, CODGRUPO, NOMECARACTE, "
                                    "OBRIGATORIO, ATIVO) VALUES (:PC, :PG, :PN, :PO, :PA)"),
                     {{QStringLiteral("PC"), L(cod)},
                      {QStringLiteral("PG"), L(grupo)},
                      {QStringLiteral("PN"), L(nome)},
                      {QStringLiteral("PO"), L(obrig)},
                      {QStringLiteral("PA"), L(ativo)}});
    }
    void valorPermitido(const char *cod, const char *descricao)
    {
        cx->executar(
            QStringLiteral("INSERT INTO ECOM_VALCARCTGRUPO (CODVALORCARCTGRUPO, CODCARACTEGRUPO, DESCRICAO) "
                           "SELECT LPAD(COUNT(*) + 1, 8, '0'), :PC, :PD FROM ECOM_VALCARCTGRUPO"),
            {{QStringLiteral("PC"), L(cod)}, {QStringLiteral("PD"), L(descricao)}});
    }
    // "characteristic/code/value/active" of the product's stored rows, in key order.
    QStringList guardados(const char *codProd = "000001")
    {
        QStringList r;
        for (const db::Linha &l : cx->consultar(
                 QStringLiteral("SELECT CODCARACTEGRUPO, CODDADOCARACTEGRUPO, DESCRICAO, ATIVO FROM "
                                "ECOM_DADOSCARACTGRUPO WHERE CODPROD = :PC ORDER BY 1, 2"),
                 {{QStringLiteral("PC"), L(codProd)}}))
            r << QStringLiteral("%1/%2/%3/%4")
                     .arg(l.texto(u"CODCARACTEGRUPO").trimmed(), l.texto(u"CODDADOCARACTEGRUPO"),
                          l.texto(u"DESCRICAO"), l.texto(u"ATIVO"));
        return r;
    }
    TEComDadoCaracteGrupo entrada(const char *car, const char *descricao, bool ativo,
                                  bool obrigatorio = false, const char *codProd = "000001")
    {
        TEComDadoCaracteGrupo d;
        d.CodCaracteGrupo = L(car);
        d.CodProd = L(codProd);
        d.Descricao = L(descricao);
        d.Ativo = ativo;
        d.CaracteGrupo.Obrigatorio = obrigatorio;
        return d;
    }
    void grava(TListaEComDadoCaracteGrupo &lista)
    {
        db::Transacao t(*cx);
        dm->PGravaDadosCaracteristicas(lista);
        t.confirmar();
    }
    static QStringList resumo(const TListaEComDadoCaracteGrupo &lista)
    {
        QStringList r;
        for (int i = 0; i < lista.FQuantidade(); ++i) {
            const TEComDadoCaracteGrupo &d = lista.FDado(i);
            r << QStringLiteral("%1 %2 [%3] %4%5")
                     .arg(d.CaracteGrupo.NomeCaracte, d.CodDadoCaracteGrupo, d.Descricao,
                          d.Ativo ? QStringLiteral("A") : QStringLiteral("-"),
                          d.TemDados ? QStringLiteral("D") : QStringLiteral("-"));
        }
        return r;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    std::unique_ptr<TDmEComCaracteGrupo> dm;
};

} // namespace

TEST_F(ECommerceCaracteristicasTest, ListagemDoProdutoEDoGrupo)
{
    TListaEComDadoCaracteGrupo lista;
    // Nothing stored: the mandatory one, active and empty; the optional only when all are asked.
    dm->PListaDadosProduto(QStringLiteral("000001"), lista, false);
    EXPECT_EQ(resumo(lista), (QStringList{"Voltagem  [] A-"}));
    dm->PListaDadosProduto(QStringLiteral("000001"), lista, true);
    EXPECT_EQ(resumo(lista), (QStringList{"Voltagem  [] A-", "Material  [] --"}));

    TListaEComDadoCaracteGrupo valores;
    valores.PAdiciona(entrada("00001", "220V", true, true));
    valores.PAdiciona(entrada("00002", "aco ", false));
    grava(valores);
    EXPECT_EQ(guardados(), (QStringList{"00001/00000001/220V/S", "00002/00000001/aco/N"}));
    dm->PListaDadosProduto(QStringLiteral("000001"), lista, false);
    EXPECT_EQ(resumo(lista), (QStringList{"Voltagem 00000001 [220V] AD", "Material 00000001 [aco] -D"}));
    EXPECT_EQ(lista.FChave(0), QStringLiteral("00001.000001"));

    // Another group: its characteristics, active or not.
    dm->PListaDadosGrupoProduto(QStringLiteral("001"), QStringLiteral("000002"), true, lista);
    EXPECT_EQ(lista.FQuantidade(), 3);
    dm->PListaDadosGrupoProduto(QStringLiteral("002"), QStringLiteral("000001"), true, lista);
    EXPECT_EQ(resumo(lista), (QStringList{"Cor  [] --"}));
}

TEST_F(ECommerceCaracteristicasTest, CodigosSeguidosEGradeQueDecideOAtivo)
{
    TListaEComDadoCaracteGrupo lista;
    lista.PAdiciona(entrada("00001", "110V", true, true));
    lista.PAdiciona(entrada("00001", "220V", true, true));
    grava(lista);
    EXPECT_EQ(guardados(), (QStringList{"00001/00000001/110V/S", "00001/00000002/220V/S"}));
    EXPECT_EQ(dm->FNovoCodigoDado(QStringLiteral("00001"), QStringLiteral("000001")),
              QStringLiteral("00000003"));
    EXPECT_EQ(dm->FNovoCodigoDado(QStringLiteral("00002"), QStringLiteral("000001")),
              QStringLiteral("00000001"));

    // A value typed again as a new row takes the stored row; the grid's "Ativo" is what is kept.
    TListaEComDadoCaracteGrupo denovo;
    denovo.PAdiciona(entrada("00001", "110V", false));
    denovo.PAdiciona(entrada("00001", " 220V", true));
    grava(denovo);
    EXPECT_EQ(guardados(), (QStringList{"00001/00000001/110V/N", "00001/00000002/220V/S"}));
    EXPECT_EQ(denovo.FDado(0).CodDadoCaracteGrupo, QStringLiteral("00000001"));
}

TEST_F(ECommerceCaracteristicasTest, LinhasRetiradasDaGradeSaoApagadas)
{
    TListaEComDadoCaracteGrupo lista;
    lista.PAdiciona(entrada("00001", "110V", true, true));
    lista.PAdiciona(entrada("00002", "ACO", true));
    grava(lista);
    TListaEComDadoCaracteGrupo outro; // another product's value stays
    outro.PAdiciona(entrada("00002", "ACO", true, false, "000002"));
    grava(outro);

    // The second row removed from the grid.
    TListaEComDadoCaracteGrupo menos;
    dm->PListaDadosProduto(QStringLiteral("000001"), menos, false);
    ASSERT_EQ(menos.FQuantidade(), 2);
    TListaEComDadoCaracteGrupo primeira;
    primeira.PAdiciona(menos.FDado(0));
    grava(primeira);
    EXPECT_EQ(guardados(), (QStringList{"00001/00000001/110V/S"}));

    // A stored value blanked and unticked (not mandatory) is deleted.
    TListaEComDadoCaracteGrupo limpa;
    TEComDadoCaracteGrupo d = menos.FDado(1);
    d.Descricao.clear();
    d.Ativo = false;
    limpa.PAdiciona(menos.FDado(0));
    limpa.PAdiciona(d);
    grava(limpa);
    EXPECT_EQ(guardados(), (QStringList{"00001/00000001/110V/S"}));

    // The grid's single empty row: every value of the product goes, the other product's stays.
    TListaEComDadoCaracteGrupo vazia;
    vazia.PAdiciona(entrada("", "", false));
    grava(vazia);
    EXPECT_TRUE(guardados().isEmpty());
    EXPECT_EQ(guardados("000002"), (QStringList{"00002/00000001/ACO/S"}));

    // Keys with a quote are bound like any other.
    TListaEComDadoCaracteGrupo aspas;
    aspas.PAdiciona(entrada("A'1", "AZUL", true));
    grava(aspas);
    EXPECT_EQ(guardados(), (QStringList{"A'1/00000001/AZUL/S"}));
    TListaEComDadoCaracteGrupo semAspas;
    semAspas.PAdiciona(entrada("00002", "ACO", true));
    grava(semAspas);
    EXPECT_EQ(guardados(), (QStringList{"00002/00000001/ACO/S"}));

    dm->PExcluiDados(QStringLiteral("000001"));
    EXPECT_TRUE(guardados().isEmpty());
}

TEST_F(ECommerceCaracteristicasTest, CaracteristicaValoresEPesquisa)
{
    TEComCaracteGrupo c;
    dm->PCarregaCaracteristica(QStringLiteral("00001"), c);
    EXPECT_EQ(c.NomeCaracte, QStringLiteral("Voltagem"));
    EXPECT_TRUE(c.Obrigatorio);
    EXPECT_EQ(c.CodGrupo, QStringLiteral("001"));
    try {
        dm->PCarregaCaracteristica(QStringLiteral("99999"), c);
        ADD_FAILURE() << "sem erro";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  S("Erro ao realizar o carregamento da característica de grupo:\rA característica com o "
                    "código \"99999\" não foi encontrada."));
    }

    QStringList itens{QStringLiteral("antigo")};
    dm->PCarregaValores(QStringLiteral("00001"), itens);
    EXPECT_EQ(itens, (QStringList{"110V", "220V", "BIVOLT"}));
    EXPECT_TRUE(dm->FValorValido(QStringLiteral("00001"), QStringLiteral("220V")));
    EXPECT_FALSE(dm->FValorValido(QStringLiteral("00001"), QStringLiteral("220")));
    EXPECT_FALSE(dm->FValorValido(QStringLiteral("00002"), QStringLiteral("220V")));

    // The picker's select takes the group bound.
    for (const auto &[grupo, quantos] : {std::pair{"001", 2}, std::pair{"0'1", 0}, std::pair{"002", 1}}) {
        db::Comando cmd = cx->preparar(TDmEComCaracteGrupo::FSQLCaracteristicasGrupo());
        cmd.bind(u"PCODCOMP", L(grupo));
        EXPECT_EQ(cmd.executar().quantidade(), quantos) << grupo;
    }
}

// Two workstations storing a value of the same product at once: the second waits for the first,
// then takes its row (the same value) or the next code (another value), never a key error.
TEST_F(ECommerceCaracteristicasTest, DuasEstacoesGravandoAoMesmoTempo)
{
    const struct
    {
        const char *primeira, *segunda;
        QStringList guardados;
    } casos[] = {
        {"220V", "220V", {"00001/00000001/220V/N"}},
        {"110V", "220V", {"00001/00000002/220V/N"}}, // the second grid did not hold 110V
    };
    for (const auto &c : casos) {
        dm->PExcluiDados(QStringLiteral("000001"));
        auto a = banco.conectar(), b = banco.conectar();
        TDmEComCaracteGrupo dmA(*a), dmB(*b);
        TListaEComDadoCaracteGrupo listaA, listaB;
        listaA.PAdiciona(entrada("00001", c.primeira, true, true));
        listaB.PAdiciona(entrada("00001", c.segunda, false, true));
        a->iniciarTransacao();
        dmA.PGravaDadosCaracteristicas(listaA);
        std::atomic<bool> terminou = false;
        QString erro;
        std::thread t([&] {
            try {
                db::Transacao tb(*b);
                dmB.PGravaDadosCaracteristicas(listaB);
                tb.confirmar();
            } catch (const std::exception &e) {
                erro = QString::fromUtf8(e.what());
            }
            terminou = true;
        });
        // A commits once B's insert is held by A's row.
        EXPECT_TRUE(
            teste::FOutraConexaoEspera(banco, QStringLiteral("INSERT INTO ECOM_DADOSCARACTGRUPO"), 20000));
        EXPECT_FALSE(terminou) << c.segunda; // B really waited on A
        a->confirmarTransacao();
        t.join();
        EXPECT_EQ(erro, QString()) << c.segunda;
        EXPECT_EQ(guardados(), c.guardados) << c.segunda;
    }
}
