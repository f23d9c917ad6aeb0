// Nozzles with their pump's data and seals: the checks against what every branch saved, and the
// save and deletion as one transaction.
#include "BasePosto.h"

using testeposto::BasePosto;

namespace {

class BombasTest : public BasePosto
{
protected:
    void SetUp() override
    {
        BasePosto::SetUp();
        ASSERT_EQ(gravaTanque(tanque("01", "01/01", "45", 2)), QString());
        ASSERT_EQ(gravaTanque(tanque("01", "01/02", "46", 3)), QString());
        ASSERT_EQ(gravaTanque(tanque("02", "01/01", "45", 2)), QString());
    }
    QString recusa(const posto::BicoGravacao &b, const char *modo = "I")
    {
        return posto::FValidaBico(*cx, b, shell::FModoDaLetra(QString::fromLatin1(modo))).texto;
    }
    QStringList lacres(const char *empresa, const char *bomba)
    {
        QStringList r;
        for (const auto &l :
             posto::FCarregaLacres(*cx, QString::fromLatin1(empresa), QString::fromLatin1(bomba)))
            r << l.numero;
        return r;
    }
    static std::vector<posto::Lacre> seals(std::initializer_list<const char *> numeros)
    {
        std::vector<posto::Lacre> r;
        int dia = 1;
        for (const char *n : numeros)
            r.push_back({QDate(2026, 12, dia++), QString::fromLatin1(n)});
        return r;
    }
};

} // namespace

// Each check of the nozzle, in the order Ok meets them.
TEST_F(BombasTest, Recusas)
{
    ASSERT_EQ(gravaBico(bico("03/07", "01/01", "1")), QString());
    auto com = [](posto::BicoGravacao b, const char *campo, db::Valor v) {
        b.bico[QString::fromLatin1(campo)] = v;
        return b;
    };
    posto::BicoGravacao semFabricante = bico("04/08", "01/01", "9");
    semFabricante.dadosBomba.fabricante.clear();
    const struct
    {
        posto::BicoGravacao b;
        const char *recusa;
    } casos[] = {
        {bico("04/07", "01/01", "2"), "O bico 07 Já está cadastrado para a bomba 03"},
        {bico("04/07", "01/01", "2", "02"), "O bico 07 Já está cadastrado para a bomba 03"}, // any branch
        {bico("04/08", "09/09", "2"), "O tanque não cadastrado !"},
        {bico("04/08", "", "2"), "O campo tanque não pode ficar em branco !"},
        {bico("04/08", "01/01", "7"), nullptr},
        {bico("04/08", "01/01", "001"), "Código do concentrador já usado para um bico."},
        {bico("04/08", "01/01", "1", "02"), "Código do concentrador já usado para um bico."}, // any branch
        {com(bico("04/08", "01/01", "2"), "DESCRICAO", db::Nulo),
         "O campo descrição não pode ficar em branco !"},
        {com(bico("04/08", "01/01", "2"), "VIRABOMBA", D("0")), "Virada Bomba deve ser maior do que zero! "},
        {com(bico("04/08", "01/01", "2"), "ENCERRANTEINI", D("-1")),
         "O campo encerrente inicial não pode ser menor que zero !"},
        {com(bico("04/08", "01/01", "2"), "ENCERRANTEINI", D("0")), nullptr},
        {semFabricante, "Atenção, As informações da bomba listadas abaixo são obrigatórias:\r, Fabricante."},
        {bico("4/8", "1/1", "2"), nullptr},
        {bico("0408X", "01/01", "2"), "O código da bomba/bico deve ter a forma 03/07 (bomba, barra, bico)!"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(recusa(c.b), c.recusa ? QString::fromUtf8(c.recusa) : QString()) << c.recusa;
}

// The tank's places: a full tank refuses a new nozzle and one moved to it; a nozzle may stay on its
// own full tank; an alteration may not move it to another fuel.
TEST_F(BombasTest, LugaresDoTanque)
{
    ASSERT_EQ(gravaBico(bico("01/01", "01/01", "1")), QString());
    ASSERT_EQ(gravaBico(bico("01/02", "01/01", "2")), QString());
    const QString cheio =
        QStringLiteral("O Tanque TANQUE GASOLINA COMUM já está com TODOS os seus bicos cadastrados.");
    EXPECT_EQ(recusa(bico("02/03", "01/01", "3")), cheio);
    EXPECT_EQ(gravaBico(bico("02/03", "01/01", "3")), cheio);
    EXPECT_EQ(recusa(bico("01/02", "01/01", "2"), "A"), QString());
    ASSERT_EQ(gravaBico(bico("02/03", "01/02", "3")), QString()); // diesel
    EXPECT_EQ(recusa(bico("02/03", "01/01", "3"), "A"),
              QStringLiteral("A bomba não pode ser alterada para um tanque que possui combustível (produto) "
                             "diferente do original!"));
    // Another branch's tank of the same code has its own places.
    EXPECT_EQ(gravaBico(bico("05/05", "01/01", "5", "02")), QString());
}

// What one save writes: the nozzle with its tank's fuel and the padded concentrator, the pump's
// data, its seals; an alteration rewrites the seals as the grid holds them and keeps an initial
// reading the closing wrote.
TEST_F(BombasTest, GravaBicoComBombaELacres)
{
    posto::BicoGravacao b = bico("3/7", "01/01", "7");
    b.lacres = seals({"L1", "L2", "L3", "L4", "L5"});
    ASSERT_EQ(gravaBico(b), QString());
    const db::Linha r =
        cx->consultar(QStringLiteral("SELECT * FROM BOMBAS WHERE CODBICO = '03/07'")).primeira();
    EXPECT_EQ(r.texto(u"CODCONCENTRADOR"), QStringLiteral("007"));
    EXPECT_EQ(r.texto(u"CODPRODORIG"), QStringLiteral("000045"));
    EXPECT_EQ(r.decimal(u"PRECOPISTA"), D("0"));
    EXPECT_EQ(r.inteiro(u"JAENCERROU"), 0);
    const posto::DadosBomba dados =
        posto::FCarregaDadosBomba(*cx, QStringLiteral("01"), QStringLiteral("03"));
    EXPECT_EQ(dados.fabricante, QStringLiteral("FABRICANTE"));
    EXPECT_EQ(dados.tipoMedicao, 1);
    EXPECT_EQ(lacres("01", "03"), QStringList({"L1", "L2", "L3", "L4", "L5"}));
    EXPECT_EQ(
        conta(QStringLiteral("MVINTEG WHERE TABELA = 'BOMBAS' AND CHAVE = '01;01/01;03/07' AND ACAO = 'I'")),
        1);
    EXPECT_EQ(conta(QStringLiteral("MOVLOG WHERE NOMETAB = 'BOMBAS' AND CHAVE = '0101/0103/07'")), 1);

    // The third of five removed in the grid, the initial reading typed over a closed nozzle.
    sql("UPDATE BOMBAS SET JAENCERROU = 1, ENCERRANTEINI = 1234.5 WHERE CODBICO = '03/07'");
    posto::ListaLacres grade;
    grade.define(posto::FCarregaLacres(*cx, QStringLiteral("01"), QStringLiteral("03")));
    grade.remove(2);
    b.bico[QStringLiteral("CODBICO")] = QStringLiteral("03/07");
    b.bico[QStringLiteral("ENCERRANTEINI")] = D("0");
    b.lacres = grade.lacres();
    ASSERT_EQ(gravaBico(b, "A"), QString());
    EXPECT_EQ(lacres("01", "03"), QStringList({"L1", "L2", "L4", "L5"}));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT ENCERRANTEINI FROM BOMBAS WHERE CODBICO = '03/07'"))
                  .primeira()
                  .decimal(u"ENCERRANTEINI"),
              D("1234.5"));
}

// A refused or failed save leaves nothing of it: not the pump data, not the seals.
TEST_F(BombasTest, GravacaoUmaTransacao)
{
    posto::BicoGravacao b = bico("03/07", "01/01", "7");
    b.lacres = seals({"L1", "L2"});
    ASSERT_EQ(gravaBico(b), QString());
    // The second seal is refused by the database after the pump data and the first seal were written.
    sql("ALTER TABLE BOMBAS_LACRE ADD CONSTRAINT CK_TESTE CHECK (NUMERO_LACRE <> 'L9')");
    b.bico[QStringLiteral("DESCRICAO")] = QStringLiteral("OUTRA");
    b.dadosBomba.modelo = QStringLiteral("M2");
    b.lacres = seals({"L8", "L9"});
    EXPECT_FALSE(gravaBico(b, "A").isEmpty());
    EXPECT_EQ(lacres("01", "03"), QStringList({"L1", "L2"}));
    EXPECT_EQ(posto::FCarregaDadosBomba(*cx, QStringLiteral("01"), QStringLiteral("03")).modelo,
              QStringLiteral("M1"));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT DESCRICAO FROM BOMBAS WHERE CODBICO = '03/07'"))
                  .primeira()
                  .texto(u"DESCRICAO"),
              QStringLiteral("BICO GASOLINA"));
}

// The pump's last nozzle takes its data and seals; one of two leaves them; sales keep the nozzle.
TEST_F(BombasTest, Exclusao)
{
    posto::BicoGravacao b = bico("03/07", "01/01", "7");
    b.lacres = seals({"L1", "L2"});
    ASSERT_EQ(gravaBico(b), QString());
    // The pump's second nozzle is saved with the pump's seals, as its form shows them.
    posto::BicoGravacao segundo = bico("03/08", "01/01", "8");
    segundo.lacres = b.lacres;
    ASSERT_EQ(gravaBico(segundo), QString());
    ASSERT_EQ(excluiBico("01", "03/08"), QString());
    EXPECT_EQ(lacres("01", "03"), QStringList({"L1", "L2"}));
    EXPECT_EQ(conta(QStringLiteral("BOMBAS_C")), 1);

    sql("INSERT INTO VENDPDV (CODEMPRESA, PDV, CUPOM, ITEM, CODPROD, CODGRADE) "
        "VALUES ('01', '0001', '000001', 1, '000045', '0101')");
    EXPECT_EQ(
        excluiBico("01", "03/07"),
        QStringLiteral("A Bomba/Bico não poder ser excluída porque já existem movimentos referentes a ela!"));
    sql("DELETE FROM VENDPDV");

    ASSERT_EQ(excluiBico("01", "03/07"), QString());
    EXPECT_EQ(conta(QStringLiteral("BOMBAS")), 0);
    EXPECT_EQ(conta(QStringLiteral("BOMBAS_C")), 0);
    EXPECT_EQ(conta(QStringLiteral("BOMBAS_LACRE")), 0);
    EXPECT_EQ(conta(QStringLiteral("MVINTEG WHERE TABELA = 'BOMBAS' AND ACAO = 'E'")), 2);
}

// A deletion that fails part-way leaves the nozzle with its pump's data and seals.
TEST_F(BombasTest, ExclusaoUmaTransacao)
{
    posto::BicoGravacao b = bico("03/07", "01/01", "7");
    b.lacres = seals({"L1"});
    ASSERT_EQ(gravaBico(b), QString());
    sql("CREATE EXCEPTION E_TESTE_BOMBA 'recusada'");
    sql("CREATE TRIGGER T_TESTE_BOMBA FOR BOMBAS_C BEFORE DELETE AS BEGIN EXCEPTION E_TESTE_BOMBA; END");
    EXPECT_FALSE(excluiBico("01", "03/07").isEmpty());
    EXPECT_EQ(conta(QStringLiteral("BOMBAS")), 1);
    EXPECT_EQ(conta(QStringLiteral("BOMBAS_C")), 1);
    EXPECT_EQ(lacres("01", "03"), QStringList({"L1"}));
    EXPECT_EQ(conta(QStringLiteral("MVINTEG WHERE ACAO = 'E'")), 0);
}

// The forecourt price and the differentiated mark have no control here: a new nozzle gets 0 and
// nothing, and an alteration keeps what another program stored.
TEST_F(BombasTest, PrecoPistaEDiferenciadoSemControle)
{
    const auto salvo = [this] {
        const db::Linha r = cx->consultar(QStringLiteral("SELECT PRECOPISTA, PRECODIFERENCIADO FROM BOMBAS "
                                                         "WHERE CODEMPRESA = '01' AND CODBICO = '03/07'"))
                                .primeira();
        return std::make_pair(r.decimal(u"PRECOPISTA"), r.texto(u"PRECODIFERENCIADO").trimmed());
    };
    posto::BicoGravacao b = bico("03/07", "01/01", "7");
    b.bico[QStringLiteral("PRECOPISTA")] = D("5.199"); // nothing the form could send
    ASSERT_EQ(gravaBico(b, "I"), QString());
    EXPECT_EQ(salvo(), std::make_pair(D("0"), QString()));
    cx->executarDireto(QStringLiteral("UPDATE BOMBAS SET PRECOPISTA = 5.199, PRECODIFERENCIADO = 'S'"));
    b = bico("03/07", "01/01", "7");
    b.bico[QStringLiteral("DESCRICAO")] = QStringLiteral("BICO ALTERADO");
    ASSERT_EQ(gravaBico(b, "A"), QString());
    EXPECT_EQ(salvo(), std::make_pair(D("5.199"), QStringLiteral("S")));
}
