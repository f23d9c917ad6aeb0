// A sister branch's transfer invoice received whole by two workstations at once, through the server: the
// stored XML wrapped and read, the mapping as a transfer, and the receipt's one unit (claim, serials, product
// rows, header check, entry, link).
#include "purchases/importanfe/GravacaoImportacao.h"

#include "purchases/entrada/tests/BancoGravacao.h"
#include "purchases/importanfe/CadastrosMapeamentoBanco.h"
#include "purchases/importanfe/LeitorNFe.h"
#include "purchases/importanfe/tests/Fixturas.h"
#include "purchases/importanfe/tests/NFeAssinada.h"
#include "shell/db/UnidadeTrabalho.h"
#include "tests/support/ProcessosFilhos.h"

#include <QThread>

#include <gtest/gtest.h>

#include <iostream>

namespace {

const compras::NotaSaidaTransf kNota{QStringLiteral("02"), QStringLiteral("00000123"), QStringLiteral("1")};

// The save's cost, slowed so that the other workstation meets this one's claim before its commit.
class CustoLento : public teste::CustoFalso
{
public:
    Decimal FPrecoCusto(db::Conexao &c, const compras::EntradaProdutos &e, const db::Linha &l) override
    {
        QThread::msleep(300);
        return teste::CustoFalso::FPrecoCusto(c, e, l);
    }
};

TEST(RecebimentoConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("UmaEntradaAOutraEstacaoSabe");
    auto c = teste::conexaoDoFilho();
    shell::perguntaRetentativaInstalada() = [](int) { return true; };
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), shell::ModoTela::Inclusao, "", "901");
    QTemporaryDir pasta;
    const QString arquivo =
        teste::gravaArquivo(pasta, QStringLiteral("NotaTransf.XML"), compras::FXmlNotaReceber(*c, kNota));
    compras::TClassNFeImportaXMLv200 leitor(arquivo);
    compras::ParametrosMapeamento p;
    p.transferencia = true;
    p.codOper = QStringLiteral("901");
    p.ufFilial = QStringLiteral("SP");
    p.hoje = QDate(2026, 3, 15);
    compras::MapeamentoNFe m(leitor, p);
    m.codFornec = QStringLiteral("000077");
    compras::CadastrosMapeamentoBanco cadastros(*c);
    ASSERT_FALSE(m.FIniciaCfops(cadastros).recusada());
    m.PAlteraConsulta();
    const compras::RecusaGrade g = m.PConfirmaConsulta(cadastros);
    ASSERT_FALSE(g.recusada()) << g.texto.toStdString();
    CustoLento custo;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    const QString r =
        compras::FGravaRecebimentoTransferencia(*c, *e, m, kNota, true, QDate(2026, 3, 15), portas);
    if (r.isEmpty()) {
        std::cout << "filho " << teste::numeroDoFilho() << ": recebeu\n";
    } else {
        EXPECT_EQ(r.toStdString(), compras::FMensagemTransferenciaJaRecebida().toStdString());
        std::cout << "filho " << teste::numeroDoFilho() << ": já recebida\n";
    }
}

// Branch 02's transfer invoice 00000123 of one item of 000100 with two serials, to branch 01: received once
// (one entry, its item, the serials copied once, the invoice marked and linked), the other workstation told.
TEST(RecebimentoConcorrente, UmaEntradaAOutraEstacaoSabe)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto c = banco.conectar();
    teste::preparaBancoGravacao(*c);
    QByteArray nfe = teste::nfeSemAssinatura(teste::nfeProcGerada(teste::Leiaute::v200, 1));
    nfe.replace("<cProd>1000</cProd>", "<cProd>000100</cProd>");
    for (const char *sql :
         {"UPDATE FILIAIS SET CGC = '98765432000198' WHERE CODEMPRESA = '01'",
          "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, ESTADO) VALUES ('02', 'NORTE', "
          "'12345678000195', "
          "'SP')",
          "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TRANSFENTREFILIAIS) VALUES ('951', 'TRANSFERENCIA', 1)",
          "INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO, ATIVO, CGCCPF, INSCEST, PESSOA_FJ) VALUES "
          "('000077', "
          "'NORTE', 'SP', 'S', '12345678000195', '110042490114', 'J')",
          "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, CODFORNEC) VALUES ('000050', 'CENTRO', "
          "'98765432000198', '000077')",
          "INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1102', 'COMPRA')",
          "INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('NF', 'NOTA FISCAL')",
          "INSERT INTO MODELOSNF (MODELO, DESCRICAO) VALUES ('55', 'NF-E')",
          "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, TIPOPEDIDO, CODCLIENTE, CODPEDIDO, "
          "DT_EMISSAO, "
          "TOTALNF, NFTRANSF) VALUES ('02', '00000123', '1', '951', '51', '000050', '123', '2026-03-10', "
          "330, "
          "'N')",
          "INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, "
          "UNIDADESAIDA, "
          "CFOP) VALUES ('02', '00000123', '1', '000100', '0000', 2, 75, 'UN', '5102')"})
        c->executar(QString::fromUtf8(sql));
    c->executar(
        QStringLiteral("INSERT INTO COMPLNF (CODEMPRESA, CODPEDIDO, NUMNF, SERIE, XMLNAOASSINADO) VALUES "
                       "('02', '123', '00000123', '1', :X)"),
        {{QStringLiteral("X"), QString::fromUtf8(nfe)}});
    for (const char *s : {"S-1", "S-2"})
        c->executar(
            QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                           "CODIGOAGENTE, SEQUENCIA, MOVATUAL, VALOR, PRECOCUSTO, ULTIMOMOV) VALUES (:S, "
                           "'000100', '02', '51', '123', '000050', 2, 'S', 75, 70, 1)"),
            {{QStringLiteral("S"), QString::fromLatin1(s)}});
    teste::rodaFilhos(QStringLiteral("RecebimentoConcorrente.ProcessoFilho"), banco.parametros().banco, 2, 1);
    const auto conta = [&](const char *sql) {
        return c->consultar(QString::fromLatin1(sql)).primeira().inteiro(u"N");
    };
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM NFENTRC"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM NFENTRI"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM CONTSER WHERE CODEMPRESA = '01'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) AS N FROM NFSAIDC WHERE NFTRANSF = 'S'"), 1);
    EXPECT_EQ(
        c->consultar(QStringLiteral("SELECT NFSAIDATRANSF FROM NFENTRC")).primeira().texto(u"NFSAIDATRANSF"),
        QStringLiteral("02000001231"));
}

} // namespace
