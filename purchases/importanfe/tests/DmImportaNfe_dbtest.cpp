#include "purchases/importanfe/DmImportaNfe.h"
#include "purchases/importanfe/FornecedorNota.h"
#include "purchases/importanfe/VinculosEntrada.h"

#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// A reader answering what a test sets, as the layout readers answer a file's texts.
class LeitorFixo : public compras::TClassNFeImportaXML
{
public:
    struct Item
    {
        QString cfop, vUnCom, qCom, vIPI, vST10, vST60;
        QString cProd = {};
    };
    std::vector<Item> itens;
    QString vNF, vST, vIPI, vFrete, vSeg, vDesc, vOutro;
    QString cMun, xMun;
    QString tCnpj, tCpf, tNome, tEnder, tMun, tUf, tIe;
    QString FTranspCNPJ() override { return tCnpj; }
    QString FTranspCPF() override { return tCpf; }
    QString FTranspXNome() override { return tNome; }
    QString FTranspXEnder() override { return tEnder; }
    QString FTranspXMun() override { return tMun; }
    QString FTranspUF() override { return tUf; }
    QString FTranspIE() override { return tIe; }
    QString cnpj, cpf, xNome, xFant, xLgr, nro, xBairro, uf, cep, fone, ie;

    QString FEmitCMun() override { return cMun; }
    QString FEmitXMun() override { return xMun; }
    QString FEmitCNPJ() override { return cnpj; }
    QString FEmitCPF() override { return cpf; }
    QString FEmitXNome() override { return xNome; }
    QString FEmitXFant() override { return xFant; }
    QString FEmitXLgr() override { return xLgr; }
    QString FEmitNro() override { return nro; }
    QString FEmitXBairro() override { return xBairro; }
    QString FEmitUF() override { return uf; }
    QString FEmitCEP() override { return cep; }
    QString FEmitFone() override { return fone; }
    QString FEmitIE() override { return ie; }

    int FDetCount() override { return static_cast<int>(itens.size()); }
    QString FDetCFOP(int i) override { return itens.at(i).cfop; }
    QString FDetCProd(int i) override { return itens.at(i).cProd; }
    QString FDetVUnCom(int i) override { return itens.at(i).vUnCom; }
    QString FDetQCom(int i) override { return itens.at(i).qCom; }
    QString FDetIPIVIPI(int i) override { return itens.at(i).vIPI; }
    QString FDetIcms(int i, GrupoIcms g, CampoIcms c) override
    {
        if (c != CampoIcms::vICMSST)
            return {};
        return g == GrupoIcms::g10 ? itens.at(i).vST10 : g == GrupoIcms::g60 ? itens.at(i).vST60 : QString();
    }
    QString FTotalVNF() override { return vNF; }
    QString FTotalVST() override { return vST; }
    QString FTotalVIPI() override { return vIPI; }
    QString FTotalVFrete() override { return vFrete; }
    QString FTotalVSeg() override { return vSeg; }
    QString FTotalVDesc() override { return vDesc; }
    QString FTotalVOutro() override { return vOutro; }
};

} // namespace

TEST(DmImportaNfe, CfopsDeEntradaDosItens)
{
    const struct
    {
        std::vector<const char *> cfops;
        const char *esperado;
    } casos[] = {
        {{"5102"}, "1102"},
        {{"6403"}, "2403"},
        {{"7101"}, "3101"},
        {{"5102", "6102", "5102"}, "1102/2102"},
        {{"5405", "", "6102"}, "1405/2102"},
        {{}, ""},
    };
    for (const auto &c : casos) {
        LeitorFixo l;
        for (const char *cfop : c.cfops)
            l.itens.push_back({S(cfop), {}, {}, {}, {}, {}});
        EXPECT_EQ(compras::TDmImpNfe::FCFOPsEntrada(l), S(c.esperado)) << c.esperado;
    }
}

// Two items (2 x 10.00 with IPI 1.50 and ST 0.80; 3.00 without quantity with ST 0.20 of group 60).
TEST(DmImportaNfe, TotaisConferidosComOsItens)
{
    const struct
    {
        const char *nome, *vNF, *vST, *vIPI, *vFrete, *vSeg, *vDesc;
        bool confere;
    } casos[] = {
        {"exatos", "25.50", "1.00", "1.50", "", "", "", true},
        {"IPI a 0,01", "25.51", "1.00", "1.51", "", "", "", true},
        {"IPI a 0,02", "25.52", "1.00", "1.52", "", "", "", false},
        {"ST a 0,01", "25.49", "0.99", "1.50", "", "", "", true},
        {"ST a 0,02", "25.50", "1.02", "1.50", "", "", "", false},
        {"nota a 0,01", "25.51", "1.00", "1.50", "", "", "", true},
        {"nota a 0,02", "25.48", "1.00", "1.50", "", "", "", false},
        {"frete e seguro", "28.00", "1.00", "1.50", "2.00", "0.50", "", true},
        {"desconto que fecha", "24.50", "1.00", "1.50", "", "", "1.00", true},
        {"desconto esquecido", "25.50", "1.00", "1.50", "", "", "1.00", false},
        {"totais ausentes", "", "", "", "", "", "", true},
    };
    for (const auto &c : casos) {
        LeitorFixo l;
        l.itens = {{S("5102"), S("10.00"), S("2.0000"), S("1.50"), S("0.80"), {}},
                   {S("5405"), S("3.00"), {}, {}, {}, S("0.20")}};
        l.vNF = S(c.vNF);
        l.vST = S(c.vST);
        l.vIPI = S(c.vIPI);
        l.vFrete = S(c.vFrete);
        l.vSeg = S(c.vSeg);
        l.vDesc = S(c.vDesc);
        EXPECT_EQ(compras::TDmImpNfe::FConfereTotais(l), c.confere) << c.nome;
    }
    LeitorFixo torto;
    torto.itens = {{S("5102"), S("1O.00"), S("1"), {}, {}, {}}};
    EXPECT_THROW(compras::TDmImpNfe::FConfereTotais(torto), shell::ErroNegocio);
}

class NfeImportadas : public ::testing::Test
{
protected:
    void SetUp() override { cx = banco.conectar(); }
    QList<QByteArray> arquivos() const
    {
        QList<QByteArray> r;
        for (const db::Linha &l :
             cx->consultar(S("SELECT XMLIMPORTADO FROM NFEIMPORTADAS ORDER BY NUMERONF")))
            r << l.bytes(u"XMLIMPORTADO");
        return r;
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

// The record of the imported file: inside the caller's transaction only; a re-import of the same key keeps
// one row with the second file's bytes; the deletion removes only its own invoice's row.
TEST_F(NfeImportadas, ReimportacaoGuardaOSegundoArquivoEExclusaoSoOSeu)
{
    compras::TDmImpNfe dm(*cx);
    const QByteArray primeiro("<nfeProc>\xc3\xa7\x00\x01</nfeProc>", 22);
    const QByteArray segundo("<nfeProc versao=\"2.00\">segundo\r\n</nfeProc>");
    EXPECT_THROW(dm.PGravaNfeImportada(S("01"), S("000012"), compras::OperacaoNfeImportada::Inclusao,
                                       primeiro, S("1234567")),
                 std::exception);

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(S("nota.xml"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(primeiro);
    }
    shell::PIniciaTransacao(*cx);
    dm.PGravaNfeImportadaArquivo(S("01"), S("000012"), caminho, S("1234567"));
    dm.PGravaNfeImportada(S("01"), S("000012"), compras::OperacaoNfeImportada::Inclusao,
                          S("<outra/>").toUtf8(), S("7654321"));
    shell::PConfirmaTransacao(*cx);
    EXPECT_EQ(arquivos(), (QList<QByteArray>{primeiro, QByteArray("<outra/>")}));

    shell::PIniciaTransacao(*cx);
    dm.PGravaNfeImportada(S("01"), S("000012"), compras::OperacaoNfeImportada::Inclusao, segundo,
                          S("1234567"));
    shell::PConfirmaTransacao(*cx);
    EXPECT_EQ(arquivos(), (QList<QByteArray>{segundo, QByteArray("<outra/>")}));

    // The caller's rollback undoes the write.
    shell::PIniciaTransacao(*cx);
    dm.PGravaNfeImportada(S("01"), S("000012"), compras::OperacaoNfeImportada::Exclusao, {}, S("1234567"));
    shell::PDesfazTransacao(*cx);
    EXPECT_EQ(arquivos().size(), 2);
    shell::PIniciaTransacao(*cx);
    dm.PGravaNfeImportada(S("01"), S("000012"), compras::OperacaoNfeImportada::Exclusao, {}, S("1234567"));
    shell::PConfirmaTransacao(*cx);
    EXPECT_EQ(arquivos(), (QList<QByteArray>{QByteArray("<outra/>")}));

    shell::PIniciaTransacao(*cx);
    EXPECT_THROW(dm.PGravaNfeImportadaArquivo(S("01"), S("000012"), pasta.filePath(S("falta.xml")), S("1")),
                 shell::ErroNegocio);
    shell::PDesfazTransacao(*cx);
}

TEST(DmImportaNfe, DadosDoItemMapeado)
{
    const std::vector<compras::ItemMapeado> mapa{{S("000123"), S("ABC-1"), S("00")},
                                                 {S("000124"), S("XYZ"), S("10")}};
    const struct
    {
        const char *produto;
        char tipo;
        const char *esperado;
    } casos[] = {{"000124", 'P', "000124"}, {"000124", 'R', "XYZ"}, {"000123", 'T', "00"},
                 {"000123", 'X', ""},       {"000999", 'R', ""},    {"123", 'R', ""}};
    for (const auto &c : casos)
        EXPECT_EQ(compras::TDmImpNfe::PBuscaDadosProduto(mapa, S(c.produto), QLatin1Char(c.tipo)),
                  S(c.esperado))
            << c.produto << ' ' << c.tipo;
}

namespace {

// The emitter of the file, a company of another branch's supplier numbering.
void emitente(LeitorFixo &l)
{
    l.cnpj = S("12.345.678/0001-95");
    l.xNome = S("DISTRIBUIDORA DE COMBUSTIVEIS DO SUL LTDA");
    l.xFant = S("SUL DISTRIBUIDORA");
    l.xLgr = S("RUA DAS FLORES");
    l.nro = S("100");
    l.xBairro = S("CENTRO");
    l.uf = S("RS");
    l.cep = S("90.000-100");
    l.fone = S("(51)3333-4444");
    l.ie = S("096/1234567");
}

class EmitenteImportado : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = S("01");
        sessao.UsuarioAtual = S("JOANA");
    }
    QString cadastra(LeitorFixo &l)
    {
        compras::TDmImpNfe dm(*cx);
        shell::PIniciaTransacao(*cx);
        try {
            const QString c = dm.PCadastraEmitente(sessao, l);
            shell::PConfirmaTransacao(*cx);
            return c;
        } catch (...) {
            shell::PDesfazTransacao(*cx);
            throw;
        }
    }
    db::Linha fornecedor(const QString &codigo) const
    {
        return cx->consultar(S("SELECT * FROM FORNECE WHERE CODFORNEC = :C"), {{S("C"), codigo}}).primeira();
    }
    int fornecedores() const
    {
        return static_cast<int>(
            cx->consultar(S("SELECT COUNT(*) AS N FROM FORNECE")).primeira().inteiro(u"N"));
    }
    void numeracao(const char *modo) const
    {
        cx->executar(S("UPDATE PARACAD SET CODFORNECEMP = :M"), {{S("M"), QString::fromLatin1(modo)}});
    }
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace

// A registered CNPJ inserts nothing: only the blank columns are completed, what is filled stays.
TEST_F(EmitenteImportado, FornecedorDoCnpjSoTemOsBrancosCompletados)
{
    cx->executar(S("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, ENDERECO, ESTADO, FONE) VALUES ('000012', "
                   "'NOSSO NOME', '12345678000195', 'AV. PRINCIPAL, 1', 'SC', '')"));
    cx->executar(S("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000013', 'SEM DOCUMENTO', '')"));
    LeitorFixo l;
    emitente(l);
    EXPECT_EQ(cadastra(l), S("000012"));
    EXPECT_EQ(fornecedores(), 2);
    const db::Linha f = fornecedor(S("000012"));
    EXPECT_EQ(f.texto(u"NOME"), S("NOSSO NOME"));
    EXPECT_EQ(f.texto(u"ENDERECO"), S("AV. PRINCIPAL, 1"));
    EXPECT_EQ(f.texto(u"ESTADO"), S("SC"));
    EXPECT_EQ(f.texto(u"NOMEFANTASIA"), S("SUL DISTRIBUIDORA"));
    EXPECT_EQ(f.texto(u"BAIRRO"), S("CENTRO"));
    EXPECT_EQ(f.texto(u"CEP"), S("90000100"));
    EXPECT_EQ(f.texto(u"FONE"), S("(51)33334444"));
    EXPECT_EQ(f.texto(u"INSCEST"), S("0961234567"));
    EXPECT_EQ(f.texto(u"PESSOA_FJ"), S("J"));

    // An emitter without any document registers nothing and matches no supplier of blank document.
    LeitorFixo semDocumento;
    semDocumento.xNome = S("QUALQUER");
    EXPECT_EQ(cadastra(semDocumento), QString());
    EXPECT_EQ(fornecedores(), 2);
}

// A new emitter is saved under the numbering's next code: a CPF-only one as a person; the corporate name
// cut to the column; the fantasy name taken when the file has one.
TEST_F(EmitenteImportado, EmitenteNovoRecebeOProximoCodigo)
{
    const struct
    {
        const char *nome, *numeracao, *empresa, *existente, *esperado;
        bool cpf;
    } casos[] = {
        {"sequência vazia", "", "01", nullptr, "000001", false},
        {"sequência", "", "01", "000041", "000042", true},
        {"filial sem fornecedores", "S", "03", "010007", "030001", false},
        {"filial com 010007", "S", "01", "010007", "010008", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        cx->executar(S("DELETE FROM COMPFORNECE"));
        cx->executar(S("DELETE FROM FORNECE"));
        cx->executar(S("DELETE FROM NFORNECE"));
        numeracao(c.numeracao);
        if (c.existente)
            cx->executar(S("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES (:C, 'OUTRO', '99')"),
                         {{S("C"), QString::fromLatin1(c.existente)}});
        sessao.CodEmpresaAtual = QString::fromLatin1(c.empresa);
        LeitorFixo l;
        emitente(l);
        if (c.cpf) {
            l.cnpj.clear();
            l.cpf = S("123.456.789-09");
            l.xFant.clear();
            l.xNome = QString(120, QLatin1Char('N'));
        }
        const QString codigo = cadastra(l);
        EXPECT_EQ(codigo, S(c.esperado));
        const db::Linha f = fornecedor(codigo);
        EXPECT_EQ(f.texto(u"ATIVO"), S("S"));
        if (c.cpf) {
            EXPECT_EQ(f.texto(u"PESSOA_FJ"), S("F"));
            EXPECT_EQ(f.texto(u"CGCCPF"), S("12345678909"));
            EXPECT_EQ(f.texto(u"NOME"), QString(50, QLatin1Char('N')));
            EXPECT_EQ(f.texto(u"NOMEFANTASIA"), QString(40, QLatin1Char('N')));
        } else {
            EXPECT_EQ(f.texto(u"PESSOA_FJ"), S("J"));
            EXPECT_EQ(f.texto(u"CGCCPF"), S("12345678000195"));
            EXPECT_EQ(f.texto(u"NOMEFANTASIA"), S("SUL DISTRIBUIDORA"));
            EXPECT_EQ(f.texto(u"ENDERECO"), S("RUA DAS FLORES, 100"));
        }
    }
}

// The registration belongs to the import's transaction: its rollback leaves no supplier. Codes typed by
// hand refuse a new emitter instead of saving it without a code.
TEST_F(EmitenteImportado, RegistroDesfeitoComAImportacaoECodigoDigitadoRecusa)
{
    compras::TDmImpNfe dm(*cx);
    LeitorFixo l;
    emitente(l);
    EXPECT_THROW(dm.PCadastraEmitente(sessao, l), std::exception); // no transaction of its own
    shell::PIniciaTransacao(*cx);
    EXPECT_EQ(dm.PCadastraEmitente(sessao, l), S("000001"));
    shell::PDesfazTransacao(*cx);
    EXPECT_EQ(fornecedores(), 0);

    numeracao("M");
    try {
        cadastra(l);
        ADD_FAILURE() << "sem recusa";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), compras::FMensagemEmitenteSemCodigo(S("12345678000195")));
    }
    EXPECT_EQ(fornecedores(), 0);
}

// The emitter's city: found by its municipality code; else the rows of its name and state take the code;
// else a new city under the next code. A new supplier takes it; a registered one keeps the city it has.
TEST_F(EmitenteImportado, CidadeDoEmitente)
{
    cx->executar(S("DELETE FROM FORNECE"));
    cx->executar(S("DELETE FROM CIDADES"));
    cx->executar(S("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES "
                   "('00007', 'PORTO ALEGRE', 'RS', '4314902')"));
    cx->executar(S("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00009', 'CANOAS', 'RS')"));
    const struct
    {
        const char *nome, *cMun, *xMun, *cidade;
        int cidades;
    } casos[] = {
        {"pelo código do município", "4314902", "POA", "00007", 2},
        {"pelo nome e estado", "4304606", "CANOAS", "00009", 2},
        {"nova", "4305108", "CAXIAS DO SUL", "00010", 3},
    };
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        LeitorFixo l;
        emitente(l);
        l.cnpj = QString::number(11111111000100LL + ++n);
        l.cMun = S(c.cMun);
        l.xMun = S(c.xMun);
        const QString codigo = cadastra(l);
        EXPECT_EQ(fornecedor(codigo).texto(u"CODCIDADE"), S(c.cidade));
        EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM CIDADES")).primeira().inteiro(u"N"), c.cidades);
        EXPECT_EQ(
            cx->consultar(S("SELECT CODCIDADE FROM CIDADES WHERE CODMUNICIPIO = :M"), {{S("M"), S(c.cMun)}})
                .primeira()
                .texto(u"CODCIDADE"),
            S(c.cidade));
    }
    // The supplier of Porto Alegre imports an invoice from Canoas: its city stays.
    LeitorFixo l;
    emitente(l);
    l.cnpj = QString::number(11111111000101LL);
    l.cMun = S("4304606");
    EXPECT_EQ(fornecedor(cadastra(l)).texto(u"CODCIDADE"), S("00007"));
}

// The file's carrier: none without a document; a new one under the next code with its city; a registered
// one (by CNPJ) has only its blanks completed and keeps its city.
TEST_F(EmitenteImportado, TransportadoraDaNota)
{
    compras::TDmImpNfe dm(*cx);
    const auto grava = [&](LeitorFixo &l) {
        shell::PIniciaTransacao(*cx);
        const QString c = dm.PGravaTransportadora(l);
        shell::PConfirmaTransacao(*cx);
        return c;
    };
    const auto transportadora = [&](const QString &c) {
        return cx->consultar(S("SELECT * FROM TRANSPT WHERE CODTRANSPT = :C"), {{S("C"), c}}).primeira();
    };
    cx->executar(S("DELETE FROM TRANSPT"));
    const int cidades =
        static_cast<int>(cx->consultar(S("SELECT COUNT(*) AS N FROM CIDADES")).primeira().inteiro(u"N"));
    LeitorFixo semGrupo;
    EXPECT_EQ(grava(semGrupo), QString());
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM CIDADES")).primeira().inteiro(u"N"), cidades);

    LeitorFixo l;
    l.tCpf = S("123.456.789-09");
    l.tNome = QString(60, QLatin1Char('T'));
    l.tEnder = S("RODOVIA BR 116, KM 10");
    l.tMun = S("VACARIA DO NORTE");
    l.tUf = S("RS");
    l.tIe = S("123/456");
    const QString nova = grava(l);
    EXPECT_EQ(nova, S("0001"));
    const db::Linha t = transportadora(nova);
    EXPECT_EQ(t.texto(u"NOME"), QString(35, QLatin1Char('T')));
    EXPECT_EQ(t.texto(u"CGCCPF"), S("12345678909"));
    EXPECT_EQ(t.texto(u"PESSOA_FJ"), S("F"));
    EXPECT_EQ(t.texto(u"INSCEST"), S("123456"));
    const QString cidade = t.texto(u"CODCIDADE");
    EXPECT_EQ(cx->consultar(S("SELECT CIDADE FROM CIDADES WHERE CODCIDADE = :C"), {{S("C"), cidade}})
                  .primeira()
                  .texto(u"CIDADE"),
              S("VACARIA DO NORTE"));

    cx->executar(S("INSERT INTO TRANSPT (CODTRANSPT, NOME, CGCCPF, CODCIDADE) VALUES ('0007', 'NOSSA', "
                   "'12345678000195', :C)"),
                 {{S("C"), cidade}});
    LeitorFixo registrada;
    registrada.tCnpj = S("12.345.678/0001-95");
    registrada.tNome = S("OUTRO NOME");
    registrada.tEnder = S("RUA A, 1");
    registrada.tMun = S("PORTO NOVO");
    registrada.tUf = S("SC");
    EXPECT_EQ(grava(registrada), S("0007"));
    const db::Linha r = transportadora(S("0007"));
    EXPECT_EQ(r.texto(u"NOME"), S("NOSSA"));
    EXPECT_EQ(r.texto(u"ENDERECO"), S("RUA A, 1"));
    EXPECT_EQ(r.texto(u"CODCIDADE"), cidade);
    EXPECT_EQ(r.texto(u"PESSOA_FJ"), S("J"));
    EXPECT_EQ(grava(l), nova); // the same CPF again: no second carrier
}

// The links of the mapped items: a product without links gets this supplier as its principal (the product's
// row too), one linked to another supplier a further link, an existing link its supplier code replaced (cut
// to its column); an item outside the map links nothing; all of it undone with the caller's transaction.
TEST_F(EmitenteImportado, VinculosDosItensMapeados)
{
    cx->executar(
        S("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000012', 'SUL', '12345678000195')"));
    cx->executar(
        S("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000020', 'OUTRO', '99999999000191')"));
    for (const char *p : {"000001", "000002", "000003", "000004"})
        cx->executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, PRINCIPALFORNEC) VALUES (:P, 'X', "
              "'CX', '')"),
            {{S("P"), S(p)}});
    cx->executar(S("UPDATE PRODUTO SET PRINCIPALFORNEC = '000020' WHERE CODPROD IN ('000002', '000003')"));
    cx->executar(S("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) VALUES ('000002', "
                   "'000020', 'S', 'OUTRO-2')"));
    cx->executar(S("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) VALUES ('000003', "
                   "'000020', 'S', 'OUTRO-3')"));
    cx->executar(S("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) VALUES ('000003', "
                   "'000012', '.', 'ANTIGO')"));

    LeitorFixo l;
    emitente(l);
    for (const char *p : {"000001", "000002", "000003", "000004"})
        l.itens.push_back({S("5102"), S("1"), S("1"), {}, {}, {}, S(p)});
    const std::vector<compras::ItemMapeado> mapa{{S("000001"), S("SUL-1"), S("2")},
                                                 {S("000002"), S("SUL-2"), S("2")},
                                                 {S("000003"), S("SUL-3-CODIGO-DE-MAIS-DE-VINTE"), S("2")}};
    const auto links = [&] {
        QStringList r;
        for (const db::Linha &v : cx->consultar(S("SELECT CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC FROM "
                                                  "RELPRFO ORDER BY CODPROD, CODFORNEC")))
            r << QStringList{v.texto(u"CODPROD").trimmed(), v.texto(u"CODFORNEC").trimmed(),
                             v.texto(u"PRINCIPAL").trimmed(), v.texto(u"CODPRODFORNEC").trimmed()}
                     .join(QLatin1Char(' '));
        return r;
    };
    const QStringList antes = links();
    compras::TDmImpNfe dm(*cx);
    EXPECT_THROW(dm.PGravaRelPrFo(l, mapa, S("000012")), std::exception) << "outside a transaction";

    shell::PIniciaTransacao(*cx);
    const compras::TDmImpNfe::Cadastrados c = dm.PAtualizaCadastros(sessao, l, mapa);
    EXPECT_EQ(c.codFornec, S("000012"));
    EXPECT_EQ(links(), (QStringList{S("000001 000012 S SUL-1"), S("000002 000012 . SUL-2"),
                                    S("000002 000020 S OUTRO-2"), S("000003 000012 . SUL-3-CODIGO-DE-MAIS"),
                                    S("000003 000020 S OUTRO-3")}));
    const auto principal = [&](const char *p) {
        return cx->consultar(S("SELECT PRINCIPALFORNEC FROM PRODUTO WHERE CODPROD = :P"), {{S("P"), S(p)}})
            .primeira()
            .texto(u"PRINCIPALFORNEC")
            .trimmed();
    };
    EXPECT_EQ(principal("000001"), S("000012"));
    EXPECT_EQ(principal("000002"), S("000020"));
    EXPECT_EQ(principal("000004"), QString());
    // The look-ups the mapping form makes with the links just written.
    EXPECT_EQ(dm.PBuscaRelPrFo(S("SUL-2"), S("000012"), QLatin1Char('P')), S("000002"));
    EXPECT_EQ(dm.PBuscaRelPrFo(S("SUL-2"), S("000012"), QLatin1Char('R')), S("SUL-2"));
    EXPECT_EQ(dm.PBuscaRelPrFo(S("SUL-2"), S("000020"), QLatin1Char('P')), QString());
    EXPECT_EQ(dm.PBuscaRelPrFo(S("SUL-2"), S("000012"), QLatin1Char('T')), QString());
    shell::PDesfazTransacao(*cx);
    EXPECT_EQ(links(), antes);
    EXPECT_EQ(principal("000001"), QString());

    EXPECT_TRUE(dm.FExisteProduto(S("4")));
    EXPECT_FALSE(dm.FExisteProduto(S("5")));
    EXPECT_EQ(dm.PBuscaUnidadeEntrada(S("000004")), S("CX"));
    EXPECT_EQ(dm.PBuscaUnidadeEntrada(S("5")), QString());
}

// The start-up's supplier writes nothing: an unregistered emitter is a question; declined, the import is
// cancelled; agreed, the emitter is shown by the file's name and state without a code (the save's unit
// registers it), or refused at once when supplier codes are typed by hand. A registered one is found by its
// CNPJ; its blank city is filled by the save's registration, which keeps a city it has.
TEST_F(EmitenteImportado, FornecedorDaNotaPerguntaENaoGrava)
{
    LeitorFixo l;
    emitente(l);
    shell::Respostas respostas;
    compras::FornecedorDaNota f = compras::FFornecedorDaNota(*cx, l, respostas);
    EXPECT_TRUE(f.perguntaSimNao);
    EXPECT_EQ(f.texto, compras::FPerguntaCadastraFornecedor());

    respostas.responde(compras::FPerguntaCadastraFornecedor(), false);
    f = compras::FFornecedorDaNota(*cx, l, respostas);
    EXPECT_TRUE(f.cancela);
    EXPECT_TRUE(f.aceita());

    shell::Respostas sim;
    sim.responde(compras::FPerguntaCadastraFornecedor(), true);
    f = compras::FFornecedorDaNota(*cx, l, sim);
    ASSERT_TRUE(f.aceita()) << f.texto.toStdString();
    EXPECT_FALSE(f.cancela);
    EXPECT_EQ(f.codigo, QString());
    EXPECT_EQ(f.nome, l.xNome);
    EXPECT_EQ(f.estado, S("RS"));
    EXPECT_EQ(fornecedores(), 0);

    // Registered by the save, then found by its CNPJ without a question; its blank city waits for the save.
    l.cMun = S("4314902");
    l.xMun = S("PORTO ALEGRE");
    ASSERT_EQ(cadastra(l), S("000001"));
    cx->executar(S("UPDATE FORNECE SET CODCIDADE = NULL"));
    f = compras::FFornecedorDaNota(*cx, l, respostas);
    ASSERT_TRUE(f.aceita()) << f.texto.toStdString();
    EXPECT_EQ(f.codigo, S("000001"));
    EXPECT_EQ(f.nome, l.xNome);
    EXPECT_TRUE(fornecedor(S("000001")).nulo(u"CODCIDADE"));
    cadastra(l);
    EXPECT_FALSE(fornecedor(S("000001")).texto(u"CODCIDADE").trimmed().isEmpty());
    cx->executar(S("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('99999', 'CANOAS', 'RS')"));
    cx->executar(S("UPDATE FORNECE SET CODCIDADE = '99999'"));
    cadastra(l);
    EXPECT_EQ(fornecedor(S("000001")).texto(u"CODCIDADE").trimmed(), S("99999"));

    LeitorFixo outro;
    emitente(outro);
    outro.cnpj = S("11444777000161");
    numeracao("M");
    f = compras::FFornecedorDaNota(*cx, outro, sim);
    EXPECT_EQ(f.texto, S("Erro na atualização do fornecedor!\rMotivo: ") +
                           compras::FMensagemEmitenteSemCodigo(S("11444777000161")));
    EXPECT_EQ(fornecedores(), 1);
}

// The entry's deletion through the installed port: its imported file's record goes, another invoice's stays,
// and the transfer invoice it received waits again; both inside the deletion's transaction.
TEST_F(NfeImportadas, ExclusaoDaEntradaPelaPorta)
{
    compras::instalaVinculosEntrada();
    compras::IVinculosEntrada *porta = compras::portasGravacao().vinculos;
    ASSERT_NE(porta, nullptr);
    cx->executar(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, NFTRANSF) VALUES ('02', "
                   "'00000007', '1', '51', 'S')"));
    shell::PIniciaTransacao(*cx);
    compras::TDmImpNfe dm(*cx);
    dm.PGravaNfeImportada(S("01"), S("000012"), compras::OperacaoNfeImportada::Inclusao, "<a/>",
                          S("1234567"));
    dm.PGravaNfeImportada(S("01"), S("000012"), compras::OperacaoNfeImportada::Inclusao, "<b/>",
                          S("7654321"));
    shell::PConfirmaTransacao(*cx);
    EXPECT_THROW(porta->PLiberaNotaTransferencia(*cx, S("02000000071")), std::exception)
        << "outside a transaction";

    shell::PIniciaTransacao(*cx);
    porta->PExcluiNfeImportada(*cx, {S("01"), S("000012"), S("1234567"), S("1")});
    porta->PLiberaNotaTransferencia(*cx, S("02000000071"));
    shell::PConfirmaTransacao(*cx);
    EXPECT_EQ(arquivos(), (QList<QByteArray>{QByteArray("<b/>")}));
    EXPECT_EQ(cx->consultar(S("SELECT NFTRANSF FROM NFSAIDC")).primeira().texto(u"NFTRANSF"), S("N"));
    compras::portasGravacao().vinculos = nullptr;
}
