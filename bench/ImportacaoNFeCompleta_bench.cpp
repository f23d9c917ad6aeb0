// A supplier's signed NF-e 2.00 of 300 items taken into an entry as the clerk does it: the file validated
// against the layout's schema and checked against the branch (signature, protocol), the mapping started
// (supplier, CFOPs, each row by its link), the import's one unit (supplier, links, carrier, file record,
// header and 300 items), then the entry finalised. Each step is reported by itself (validacao_ms,
// mapeamento_ms, importacao_ms, finalizacao_ms); the goal is the total under 3 s embedded and 6 s through the
// server.
#include "BancoGerado.h"
#include "EntradaBancada.h"

#include "purchases/entrada/FinalizacaoEntrada.h"
#include "purchases/entrada/PagarEntrada.h"
#include "purchases/importanfe/CadastrosMapeamentoBanco.h"
#include "purchases/importanfe/ConfereArquivo.h"
#include "purchases/importanfe/FornecedorNota.h"
#include "purchases/importanfe/GravacaoImportacao.h"
#include "purchases/importanfe/ImportacaoItens.h"
#include "purchases/importanfe/LeitorNFe.h"
#include "purchases/importanfe/tests/NFeAssinada.h"
#include "signer/Assinatura.h"
#include "tests/support/CertificadosTeste.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kItens = 300;

QString codigo(int i)
{
    return QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
}

// The branch the invoice is for, its schema folder, the emitter as a supplier with each item linked, the
// products, the operation and the registers the header checks read.
db::Conexao::Parametros banco()
{
    static const db::Conexao::Parametros p =
        bancada::FBancoGerado(QStringLiteral("importacao_nfe.fdb"), [](db::Conexao &c) {
            for (const char *sql :
                 {"UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, CGC) VALUES ('01', 'SP', "
                  "'98765432000198') "
                  "MATCHING (CODEMPRESA)",
                  "UPDATE PARANFEIMP SET DIRETORIOXSD = '" BANCADA_ESQUEMAS_NFE
                  "' WHERE VERSAOLAYOUT = '2.00'",
                  "INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO, ATIVO, CGCCPF) VALUES ('000012', "
                  "'DISTRIBUIDORA EXEMPLO LTDA', 'SP', 'S', '12345678000195')",
                  "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATIVO, DESCRICAO, ATUALEST, GERAPAGAR) VALUES "
                  "('901', "
                  "'9', 'S', 'COMPRA', 'S', 'N')",
                  "INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('1102', 'COMPRA')",
                  "INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('NF', 'NOTA FISCAL')",
                  "INSERT INTO MODELOSNF (MODELO, DESCRICAO) VALUES ('55', 'NF-E')",
                  "UPDATE PARAFAT SET GERACONTASPAGARFINAL = 'S'"})
                c.executar(QString::fromUtf8(sql));
            for (int i = 0; i < kItens; ++i) {
                c.executar(
                    QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, UNIDADEENT, "
                                   "GRADE) VALUES (:P, 'ITEM', 'UN', 'UN', 0)"),
                    {{QStringLiteral("P"), codigo(i)}});
                c.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, "
                                          "PRECOCUSTO) VALUES (:P, '01', '0000', 0, 0)"),
                           {{QStringLiteral("P"), codigo(i)}});
                c.executar(
                    QStringLiteral("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) "
                                   "VALUES (:P, '000012', 'S', :R)"),
                    {{QStringLiteral("P"), codigo(i)}, {QStringLiteral("R"), QString::number(1000 + i)}});
            }
        });
    return p;
}

class CustoDaNota : public compras::ICustoEntrada
{
public:
    Decimal FPrecoCusto(db::Conexao &, const compras::EntradaProdutos &, const db::Linha &) override
    {
        return Decimal(75);
    }
    void PAtualizaCustoMvGeral(db::Conexao &, const shell::Sessao &, const compras::EntradaProdutos &,
                               const compras::ChaveEntrada &) override
    {
    }
};

void BM_ImportaNFeTrezentosItens(benchmark::State &s)
{
    db::Conexao c;
    c.conectar(banco());
    QTemporaryDir pasta;
    const teste::CertificadosTeste certificados =
        teste::FCriaCertificadosTeste(pasta.filePath("certificados"));
    const auto cert = assinador::FCarregaCertificadoA1(certificados.valido, teste::CertificadosTeste::kSenha);
    QByteArray nota = teste::nfeProcGerada(teste::Leiaute::v200, kItens);
    nota.replace("<IE>111222333444</IE>", "<IE>110042490114</IE>");
    nota.replace("<IE>333444555666</IE>", "<IE>110042490114</IE>");
    const QByteArray xml = teste::nfeProcDe(
        assinador::FAssinaXml(teste::nfeSemAssinatura(nota), QStringLiteral("infNFe"), *cert), "2.00");
    const QString arquivo = pasta.filePath(QStringLiteral("nota.xml"));
    {
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(xml);
    }
    CustoDaNota custo;
    compras::PagarEntrada pagar;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    portas.pagar = &pagar;
    double validacao = 0, mapeamento = 0, importacao = 0, finalizacao = 0;
    for (auto _ : s) {
        s.PauseTiming();
        for (const char *sql : {"DELETE FROM NFENTRI", "DELETE FROM NFENTRC", "DELETE FROM NFEIMPORTADAS"})
            c.executar(QString::fromLatin1(sql));
        auto e = bancada::entradaEmInclusao(QString(), "0");
        e->defineTexto(QStringLiteral("CodFornec"), {});
        e->defineTexto(QStringLiteral("ModeloNF"), QStringLiteral("55"));
        e->parametros().periodoFiscal = {true, QDate(2026, 3, 1), QDate(2026, 3, 31)};
        s.ResumeTiming();

        QElapsedTimer t;
        t.start();
        QString erro;
        compras::TClassNFeImportaXML base;
        base.FValidaArquivo(c, QStringLiteral("nota.xml"), QStringLiteral("01"), pasta.path() + u'/', erro);
        if (erro.isEmpty())
            erro = compras::FConfereArquivoFornecedor(c, arquivo, QStringLiteral("01"));
        if (!erro.isEmpty()) {
            s.SkipWithError(erro.toStdString().c_str());
            break;
        }
        compras::TClassNFeImportaXMLv200 leitor(arquivo);
        validacao += double(t.restart());

        compras::ParametrosMapeamento p;
        p.codOper = QStringLiteral("901");
        p.ufFilial = QStringLiteral("SP");
        p.hoje = QDate(2026, 3, 15);
        compras::MapeamentoNFe m(leitor, p);
        const compras::FornecedorDaNota f = compras::FFornecedorDaNota(c, leitor, {});
        m.codFornec = f.codigo;
        m.mostraFornec = f.nome;
        m.ufFornecedor = f.estado;
        compras::CadastrosMapeamentoBanco cadastros(c);
        const shell::Recusa cfops = m.FIniciaCfops(cadastros);
        m.PAlteraConsulta();
        const compras::RecusaGrade grade = m.PConfirmaConsulta(cadastros);
        if (f.recusada() || cfops.recusada() || grade.recusada()) {
            s.SkipWithError((f.texto + cfops.texto + grade.texto).toStdString().c_str());
            break;
        }
        mapeamento += double(t.restart());

        const QString gravacao = compras::FGravaImportacaoNFe(
            c, *e, m, arquivo, compras::FVersaoImportacao(1), QDate(2026, 3, 15), portas);
        if (!gravacao.isEmpty()) {
            s.SkipWithError(gravacao.toStdString().c_str());
            break;
        }
        importacao += double(t.restart());

        const compras::ResultadoFinalizacao r = compras::FFinalizaEntrada(c, *e, {}, portas);
        finalizacao += double(t.restart());
        if (r.recusa.recusada() && !r.recusa.silenciosa) {
            s.SkipWithError(("finalização recusada: " + r.recusa.texto).toStdString().c_str());
            break;
        }
    }
    const double n = double(std::max<benchmark::IterationCount>(1, s.iterations()));
    s.counters["validacao_ms"] = validacao / n;
    s.counters["mapeamento_ms"] = mapeamento / n;
    s.counters["importacao_ms"] = importacao / n;
    s.counters["finalizacao_ms"] = finalizacao / n;
    s.counters["total_ms"] = (validacao + mapeamento + importacao + finalizacao) / n;
    s.counters["meta_ms"] = bancada::peloServidor() ? 6000 : 3000;
}

} // namespace

BENCHMARK(BM_ImportaNFeTrezentosItens)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
