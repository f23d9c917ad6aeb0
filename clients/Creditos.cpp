#include "clients/Creditos.h"
#include "orders/Pedidos.h"
#include "shell/cadastro/NomePorCodigo.h"

#include "clients/MensagensClientes.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Decimal.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace clientes {

namespace {

const QString kCreditoAproveitado = QStringLiteral(
    "Não será possível excluir este crédito, pois ele já foi total ou parcialmente aproveitado!");
const QString kSaldoExcedido = clientes::kMsgAproveitadoMaiorQueGerado;
const QString kValorZero = QStringLiteral("Valor do crédito não pode ser zero!");
const QString kValorAbaixoDoUsado =
    QStringLiteral("Valor do crédito não pode ser inferior ao valor aproveitado!");

QString mensagemDaExcecao(const std::exception &e)
{
    if (const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e))
        return n->texto();
    return QString::fromStdString(e.what());
}

Credito lidoDe(const db::Linha &l)
{
    Credito c;
    c.codEmpresa = l.texto(u"CODEMPRESA");
    c.tipoDocumento = l.texto(u"TIPODOCUMENTO");
    c.documento = l.texto(u"DOCUMENTO");
    c.codCliente = l.texto(u"CODCLIENTE");
    c.tipoRegistro = l.texto(u"TIPOREGISTRO");
    c.tipoDocumentoBaixa = l.texto(u"TIPODOCUMENTOBAIXA");
    c.documentoBaixa = l.texto(u"DOCUMENTOBAIXA");
    c.dataMovimento = l.data(u"DATAMOVIMENTO");
    c.valorMovimento = l.decimal(u"VALORMOVIMENTO");
    c.valorAproveitado = l.decimal(u"VALORAPROVEITADO");
    c.usuAlteracao = l.texto(u"USUALTERACAO");
    c.usuarioInc = l.texto(u"USUARIOINC");
    c.dataHoraInc = l.dataHora(u"DATAHORAINC");
    return c;
}

// The seven key columns as bound parameters of a WHERE clause.
const QString kOndeChave = QStringLiteral(
    "CODEMPRESA = :PCODEMPRESA AND TIPODOCUMENTO = :PTIPODOCUMENTO AND DOCUMENTO = :PDOCUMENTO AND "
    "CODCLIENTE = :PCODCLIENTE AND TIPOREGISTRO = :PTIPOREGISTRO AND TIPODOCUMENTOBAIXA = "
    ":PTIPODOCUMENTOBAIXA "
    "AND DOCUMENTOBAIXA = :PDOCUMENTOBAIXA");

db::Comando &ligaChave(db::Comando &cmd, const Credito &c)
{
    return cmd.bind(u"PCODEMPRESA", c.codEmpresa)
        .bind(u"PTIPODOCUMENTO", c.tipoDocumento)
        .bind(u"PDOCUMENTO", c.documento)
        .bind(u"PCODCLIENTE", c.codCliente)
        .bind(u"PTIPOREGISTRO", c.tipoRegistro)
        .bind(u"PTIPODOCUMENTOBAIXA", c.tipoDocumentoBaixa)
        .bind(u"PDOCUMENTOBAIXA", c.documentoBaixa);
}

std::optional<Credito> leCredito(db::Conexao &conexao, const Credito &chave)
{
    db::Comando cmd = conexao.preparar(QStringLiteral("SELECT * FROM CREDITOS WHERE ") + kOndeChave);
    const db::Resultado r = ligaChave(cmd, chave).executar();
    if (r.vazio())
        return std::nullopt;
    return lidoDe(r.primeira());
}

// The row's values in column order, for its integration row.
std::vector<shell::CampoIntegracao> camposIntegracao(db::Conexao &conexao, const Credito &c)
{
    db::Comando cmd = conexao.preparar(QStringLiteral("SELECT * FROM CREDITOS WHERE ") + kOndeChave);
    const db::Resultado r = ligaChave(cmd, c).executar();
    std::vector<shell::CampoIntegracao> campos;
    if (r.vazio())
        return campos;
    const db::Linha &l = r.primeira();
    for (int i = 0; i < l.quantidade(); ++i)
        campos.push_back({l.valor(i), false});
    return campos;
}

void integra(db::Conexao &conexao, const shell::Sessao &sessao, const Credito &c, const QString &acao)
{
    if (!sessao.UsarIntegracao)
        return;
    shell::PGravaMvInteg(conexao, QStringLiteral("Creditos"), FChaveCredito(c), acao,
                         camposIntegracao(conexao, c), QStringLiteral("Creditos"));
}

void lancaCaixa(db::Conexao &conexao, const shell::Sessao &sessao, const QString &conta, const QString &dc,
                const QString &historico, const QDate &data, const Decimal &valor)
{
    shell::MovimentoCaixa m;
    m.codEmpresa = sessao.CodEmpresaAtual;
    m.dtMovimento = data.toString(QStringLiteral("dd/MM/yyyy"));
    m.contaCx = conta;
    m.historico = historico;
    m.numOrd = shell::FProximoNumOrd(conexao);
    m.dc = dc;
    m.lancAvulso = QStringLiteral("S");
    m.valorMov = valor;
    m.codEmpresaDespesa = m.codEmpresa;
    m.simulado = QStringLiteral("S");
    shell::PGravaMoviMen(conexao, sessao, m);
}

bool existePedido(db::Conexao &conexao, const QString &codEmpresa, const QString &tipo, const QString &numero,
                  const QString &cliente)
{
    return pedidos::FExiste(conexao, pedidos::Tabela::Cabecalho, {codEmpresa, tipo, numero},
                            {{QStringLiteral("CODCLIENTE"), cliente}});
}

// The liquidation number of a "98" document; nullopt when it is no integer.
std::optional<qint64> ordemLiquidacao(const QString &documento)
{
    bool ok = false;
    const qint64 n = shell::FSubstituiTexto(documento, QStringLiteral("VC"), {}).trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

bool existeLiquidacao(db::Conexao &conexao, const QString &codEmpresa, qint64 ordem)
{
    return !conexao
                .consultar(QStringLiteral("SELECT 1 FROM LIQRECEBERCHEQUEPRE WHERE CODEMPRESA = :PE AND "
                                          "ORDEMLIQRECEBER = :PO"),
                           {{QStringLiteral("PE"), codEmpresa}, {QStringLiteral("PO"), std::int64_t(ordem)}})
                .vazio();
}

ResultadoCheck recusa(const QString &mensagem, CampoCredito campo)
{
    ResultadoCheck r;
    r.recusa = shell::Recusa::de(mensagem).comTitulo(QStringLiteral("Aviso"));
    r.campo = campo;
    return r;
}

bool emBranco(const QString &s)
{
    return s.trimmed().isEmpty();
}

// An amount as credits keep it: in cents, whatever was typed or passed beyond them, so that the
// balance the check sees is the balance stored (0,004 on a used-up credit is no use of 0,00 that
// leaves -0,004).
Decimal emCentavos(const Decimal &valor)
{
    return shell::FArredonda(2, valor);
}

// The balance rule: what is generated must cover what is used, both rounded to cents.
bool saldoCobre(const Decimal &gerado, const Decimal &usado)
{
    return !(shell::FArredonda(2, gerado) < shell::FArredonda(2, usado));
}

struct LinhaCredito
{
    bool existe = false;
    Decimal gerado, aproveitado;
};

LinhaCredito linhaCredito(db::Conexao &conexao, const QString &codEmpresa, const QString &tipo,
                          const QString &codCliente, const QString &documento, bool bloqueia)
{
    const QString sql =
        QStringLiteral("SELECT VALORMOVIMENTO, VALORAPROVEITADO FROM CREDITOS WHERE CODEMPRESA = "
                       ":PE AND TIPODOCUMENTO = :PT AND DOCUMENTO = :PD AND CODCLIENTE = :PC AND "
                       "TIPOREGISTRO = 'C' AND TIPODOCUMENTOBAIXA = '0' AND DOCUMENTOBAIXA = "
                       "'00000000'") +
        (bloqueia ? QStringLiteral(" WITH LOCK") : QString());
    db::Resultado r;
    for (int conflitos = 0;; ++conflitos) {
        try {
            r = conexao.consultar(sql, {{QStringLiteral("PE"), codEmpresa},
                                        {QStringLiteral("PT"), tipo},
                                        {QStringLiteral("PD"), documento},
                                        {QStringLiteral("PC"), codCliente}});
            break;
        } catch (const db::ErroDeadlock &) {
            // Inside a unit of work the whole unit runs again: this transaction may hold locks
            // another one waits for, and trying this statement again would cross it once more.
            if (conexao.emUnidade())
                throw;
            // Another use of this credit has just ended: read its committed state again.
            if (!bloqueia || conflitos >= 50)
                throw;
        }
    }
    LinhaCredito l;
    if (!r.vazio()) {
        l.existe = true;
        l.gerado = r.primeira().decimal(u"VALORMOVIMENTO");
        l.aproveitado = r.primeira().decimal(u"VALORAPROVEITADO");
    }
    return l;
}

} // namespace

QStringList FItensTipoDocumento(bool baixa)
{
    QStringList l;
    if (baixa)
        l << QStringLiteral("0   - *nenhum*");
    l << QStringLiteral("51 - Digitação/Emissão Notas") << QStringLiteral("55 - PDV Não Fiscal")
      << QStringLiteral("56 - PDV Fiscal") << QStringLiteral("98 - Liq. Receber c/Cheques")
      << QStringLiteral("99 - Outros Tipos");
    return l;
}

bool FTipoDocumentoValido(const QString &tipo, bool baixa)
{
    static const QStringList tipos{QStringLiteral("51"), QStringLiteral("55"), QStringLiteral("56"),
                                   QStringLiteral("98"), QStringLiteral("99")};
    return tipos.contains(tipo.trimmed()) || (baixa && tipo.trimmed() == u"0");
}

QString FNormalizaDocumento(const QString &tipo, const QString &numero)
{
    const QString t = tipo.trimmed();
    if (t == u"51" || t == u"55")
        return shell::FZeroEsquerda(numero.left(8).trimmed(), 8);
    if (t == u"98")
        return QStringLiteral("VC") +
               shell::FZeroEsquerda(
                   shell::FSubstituiTexto(numero, QStringLiteral("VC"), {}).left(8).trimmed(), 8);
    if (t == u"0" || t == u"00")
        return QStringLiteral("00000000");
    return numero;
}

QString FChaveCredito(const Credito &c)
{
    return c.codEmpresa + u';' + c.tipoDocumento + u';' + c.documento + u';' + c.codCliente + u';' +
           c.tipoRegistro + u';' + c.tipoDocumentoBaixa + u';' + c.documentoBaixa + u';';
}

std::vector<Credito> FLocalizaCreditos(db::Conexao &conexao, const QString &codCliente, const QString &tipo,
                                       const QString &documento, const QString &documentoBaixa,
                                       const QString &tipoBaixa, int tipoRegistro)
{
    QString sql = QStringLiteral("SELECT * FROM CREDITOS WHERE CODCLIENTE = :PCODCLIENTE");
    if (!emBranco(tipo))
        sql += QStringLiteral(" AND TIPODOCUMENTO = :PTIPO");
    if (!emBranco(documento))
        sql += QStringLiteral(" AND DOCUMENTO = :PDOC");
    if (!emBranco(tipoBaixa))
        sql += QStringLiteral(" AND TIPODOCUMENTOBAIXA = :PTIPOBAIXA");
    if (!emBranco(documentoBaixa))
        sql += QStringLiteral(" AND DOCUMENTOBAIXA = :PDOCBAIXA");
    if (tipoRegistro == 0)
        sql += QStringLiteral(" AND TIPOREGISTRO = 'C'");
    else if (tipoRegistro == 1)
        sql += QStringLiteral(" AND TIPOREGISTRO = 'M'");
    sql += QStringLiteral(" ORDER BY CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, TIPOREGISTRO, TIPODOCUMENTOBAIXA, "
                          "DOCUMENTOBAIXA");
    db::Comando cmd = conexao.preparar(sql);
    cmd.bind(u"PCODCLIENTE", codCliente);
    if (!emBranco(tipo))
        cmd.bind(u"PTIPO", tipo.trimmed());
    if (!emBranco(documento))
        cmd.bind(u"PDOC", documento.trimmed());
    if (!emBranco(tipoBaixa))
        cmd.bind(u"PTIPOBAIXA", tipoBaixa.trimmed());
    if (!emBranco(documentoBaixa))
        cmd.bind(u"PDOCBAIXA", documentoBaixa.trimmed());
    std::vector<Credito> v;
    for (const db::Linha &l : cmd.executar())
        v.push_back(lidoDe(l));
    return v;
}

Decimal FTotalAproveitado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipo,
                          const QString &codCliente, const QString &documento)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT SUM(VALORMOVIMENTO) AS TOTAL FROM CREDITOS WHERE CODEMPRESA = :PE AND "
                       "TIPODOCUMENTO = :PT AND CODCLIENTE = :PC AND DOCUMENTO = :PD AND TIPOREGISTRO = 'M'"),
        {{QStringLiteral("PE"), codEmpresa},
         {QStringLiteral("PT"), tipo},
         {QStringLiteral("PC"), codCliente},
         {QStringLiteral("PD"), documento}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"TOTAL");
}

void PAtualizaAproveitado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipo,
                          const QString &codCliente, const QString &documento)
{
    shell::exigeTransacao(conexao, QStringLiteral("PAtualizaAproveitado"));
    conexao.executar(
        QStringLiteral("UPDATE CREDITOS SET VALORAPROVEITADO = :PTOTAL WHERE CODEMPRESA = :PE AND "
                       "TIPODOCUMENTO = :PT AND CODCLIENTE = :PC AND DOCUMENTO = :PD AND TIPOREGISTRO = 'C'"),
        {{QStringLiteral("PTOTAL"), FTotalAproveitado(conexao, codEmpresa, tipo, codCliente, documento)},
         {QStringLiteral("PE"), codEmpresa},
         {QStringLiteral("PT"), tipo},
         {QStringLiteral("PC"), codCliente},
         {QStringLiteral("PD"), documento}});
}

Decimal FSaldoCreditoBloqueado(db::Conexao &conexao, const QString &codEmpresa, const QString &tipo,
                               const QString &codCliente, const QString &documento)
{
    shell::exigeTransacao(conexao, QStringLiteral("FSaldoCreditoBloqueado"));
    const Decimal gerado = linhaCredito(conexao, codEmpresa, tipo, codCliente, documento, true).gerado;
    return gerado - FTotalAproveitado(conexao, codEmpresa, tipo, codCliente, documento);
}

ConfiguracaoCredito FLeConfiguracaoCredito(db::Conexao &conexao)
{
    ConfiguracaoCredito c;
    const db::Resultado cx = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 CONTAINCLUIBAIXACREDITO, CONTAEXCLUIBAIXACREDITO FROM PARACXA"));
    if (!cx.vazio()) {
        c.contaInclui = cx.primeira().texto(u"CONTAINCLUIBAIXACREDITO").trimmed();
        c.contaExclui = cx.primeira().texto(u"CONTAEXCLUIBAIXACREDITO").trimmed();
    }
    const db::Resultado fat =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 IMPRIMECREDITOFAT FROM PARAFAT"));
    c.imprimeCredito = !fat.vazio() && fat.primeira().texto(u"IMPRIMECREDITOFAT").trimmed() == u"S";
    return c;
}

// ---- Checks ------------------------------------------------------------------------------------

ResultadoCheck FCheckCliente(db::Conexao &conexao, EntradaCredito &e)
{
    // A blank client is refused: every lookup and save needs one.
    if (emBranco(e.codCliente))
        return recusa(QStringLiteral("Cliente não Cadastrado !"), CampoCredito::Cliente);
    e.codCliente = shell::FZeroEsquerda(e.codCliente, 8);
    const auto nome = shell::nomeCadastrado(conexao, shell::pesquisaClientes(), e.codCliente);
    if (!nome)
        return recusa(QStringLiteral("Cliente não Cadastrado !"), CampoCredito::Cliente);
    e.nomeCliente = *nome;
    return {};
}

ResultadoCheck FCheckTipoDocumento(const EntradaCredito &e, bool deEnter)
{
    if (emBranco(e.tipoDocumento)) {
        if (e.modo == shell::ModoTela::Inclusao && !deEnter)
            return recusa(QStringLiteral("Tipo de Documento não pode ficar em branco!"),
                          CampoCredito::TipoDocumento);
        return {};
    }
    if (!FTipoDocumentoValido(e.tipoDocumento, false))
        return recusa(QStringLiteral("Tipo de Documento inválido!"), CampoCredito::TipoDocumento);
    return {};
}

ResultadoCheck FCheckDocumento(db::Conexao &conexao, const shell::Sessao &sessao, EntradaCredito &e)
{
    if (emBranco(e.documento)) {
        if (!emBranco(e.tipoDocumento)) {
            if (ResultadoCheck t = FCheckTipoDocumento(e); !t.ok())
                return t;
            return recusa(shell::kMsgDocumentoEmBranco, CampoCredito::Documento);
        }
        if (e.modo == shell::ModoTela::Inclusao)
            return recusa(shell::kMsgDocumentoEmBranco, CampoCredito::Documento);
        return {};
    }
    if (emBranco(e.tipoDocumento))
        return recusa(QStringLiteral("Tipo Documento não pode ficar em branco!"),
                      CampoCredito::TipoDocumento);
    if (ResultadoCheck t = FCheckTipoDocumento(e); !t.ok())
        return t;
    e.tipoDocumento = e.tipoDocumento.trimmed();
    e.documento = FNormalizaDocumento(e.tipoDocumento, e.documento);
    if (e.modo != shell::ModoTela::Inclusao)
        return {};
    const auto limpa = [&](const QString &mensagem) {
        e.tipoDocumento.clear();
        e.documento.clear();
        return recusa(mensagem, CampoCredito::TipoDocumento);
    };
    if (e.tipoDocumento == u"51" || e.tipoDocumento == u"55") {
        if (!existePedido(conexao, sessao.CodEmpresaAtual, e.tipoDocumento, e.documento, e.codCliente))
            return limpa(QStringLiteral("Documento inexistente!"));
    } else if (e.tipoDocumento == u"98" && !e.baixa) {
        const auto ordem = ordemLiquidacao(e.documento);
        if (!ordem)
            return limpa(QStringLiteral("Documento inválido!"));
        if (existeLiquidacao(conexao, sessao.CodEmpresaAtual, *ordem))
            return limpa(QStringLiteral("O Documento já Existe !"));
    }
    return {};
}

ResultadoCheck FCheckTipoDocumentoBaixa(EntradaCredito &e, bool deEnter)
{
    if (emBranco(e.tipoDocumentoBaixa)) {
        if (e.modo == shell::ModoTela::Inclusao && !deEnter) {
            if (e.baixa)
                return recusa(QStringLiteral("Tipo de Documento Baixa não pode ficar em branco!"),
                              CampoCredito::TipoDocumentoBaixa);
            e.tipoDocumentoBaixa = QStringLiteral("0");
        }
        return {};
    }
    e.tipoDocumentoBaixa = e.tipoDocumentoBaixa.trimmed();
    if (e.tipoDocumentoBaixa == u"00")
        e.tipoDocumentoBaixa = QStringLiteral("0");
    if (!FTipoDocumentoValido(e.tipoDocumentoBaixa, true)) {
        e.tipoDocumentoBaixa.clear();
        return recusa(QStringLiteral("Tipo de Documento Baixa inválido!"), CampoCredito::TipoDocumentoBaixa);
    }
    if (e.baixa && e.tipoDocumentoBaixa == u"0") {
        e.tipoDocumentoBaixa.clear();
        return recusa(QStringLiteral("Tipo de Documento Baixa inválido para movimentos de baixa!"),
                      CampoCredito::TipoDocumentoBaixa);
    }
    return {};
}

ResultadoCheck FCheckDocumentoBaixa(db::Conexao &conexao, const shell::Sessao &sessao, EntradaCredito &e)
{
    const auto limpaDocumentos = [&](const QString &mensagem) {
        e.tipoDocumento.clear();
        e.documento.clear();
        e.tipoDocumentoBaixa.clear();
        e.documentoBaixa.clear();
        return recusa(mensagem, CampoCredito::TipoDocumento);
    };
    if (emBranco(e.documentoBaixa)) {
        if (!emBranco(e.tipoDocumentoBaixa)) {
            if (ResultadoCheck t = FCheckTipoDocumentoBaixa(e); !t.ok())
                return t;
            if (e.baixa)
                return recusa(QStringLiteral("Documento Baixa não pode ficar em branco!"),
                              CampoCredito::DocumentoBaixa);
            e.documentoBaixa = QStringLiteral("00000000");
        }
        if (e.modo != shell::ModoTela::Inclusao) {
            if (emBranco(e.tipoDocumento) || emBranco(e.documento))
                return recusa(QStringLiteral("Deve-se informar algum filtro!"), CampoCredito::TipoDocumento);
        } else if (e.baixa) {
            return recusa(QStringLiteral("Documento Baixa não pode ficar em branco!"),
                          CampoCredito::DocumentoBaixa);
        } else {
            e.documentoBaixa = QStringLiteral("00000000");
        }
    } else {
        if (!emBranco(e.tipoDocumento) || !emBranco(e.documento))
            if (ResultadoCheck d = FCheckDocumento(conexao, sessao, e); !d.ok())
                return d;
        if (emBranco(e.tipoDocumentoBaixa))
            return recusa(QStringLiteral("Tipo Documento Baixa não pode ficar em branco!"),
                          CampoCredito::TipoDocumentoBaixa);
        if (ResultadoCheck t = FCheckTipoDocumentoBaixa(e); !t.ok())
            return t;
        e.documentoBaixa = FNormalizaDocumento(e.tipoDocumentoBaixa, e.documentoBaixa);
        if (e.modo == shell::ModoTela::Inclusao) {
            bool existe = true;
            if (e.tipoDocumentoBaixa == u"51" || e.tipoDocumentoBaixa == u"55") {
                existe = existePedido(conexao, sessao.CodEmpresaAtual, e.tipoDocumentoBaixa, e.documentoBaixa,
                                      e.codCliente);
            } else if (e.tipoDocumentoBaixa == u"98") {
                const auto ordem = ordemLiquidacao(e.documentoBaixa);
                existe = ordem && existeLiquidacao(conexao, sessao.CodEmpresaAtual, *ordem);
            }
            if (!existe) {
                e.tipoDocumentoBaixa.clear();
                e.documentoBaixa.clear();
                return recusa(QStringLiteral("Documento Baixa inexistente!"),
                              CampoCredito::TipoDocumentoBaixa);
            }
        }
    }

    if (e.modo != shell::ModoTela::Inclusao) {
        ResultadoCheck r;
        r.encontrados = FLocalizaCreditos(conexao, e.codCliente, e.tipoDocumento, e.documento,
                                          e.documentoBaixa, e.tipoDocumentoBaixa, e.baixa ? 1 : 0);
        if (r.encontrados.empty())
            return limpaDocumentos(shell::kMsgDocumentoNaoCadastrado);
        if (r.encontrados.size() == 1 && e.selecionado)
            return r;
        r.paraOk = true; // one row selects it, several open the grid
        return r;
    }

    if (ResultadoCheck d = FCheckDocumento(conexao, sessao, e); !d.ok())
        return d;
    const auto creditos = FLocalizaCreditos(conexao, e.codCliente, e.tipoDocumento, e.documento, {}, {}, 0);
    if (!e.baixa) {
        if (!creditos.empty())
            return limpaDocumentos(QStringLiteral("Crédito já cadastrado!"));
        e.tipoDocumentoBaixa = QStringLiteral("0");
        e.documentoBaixa = QStringLiteral("00000000");
        return {};
    }
    if (creditos.empty())
        return limpaDocumentos(QStringLiteral("Crédito a ser baixado não foi localizado!"));
    if (!FLocalizaCreditos(conexao, e.codCliente, e.tipoDocumento, e.documento, e.documentoBaixa,
                           e.tipoDocumentoBaixa, 1)
             .empty())
        return limpaDocumentos(QStringLiteral("Crédito já cadastrado!"));
    return {};
}

ResultadoCheck FCheckValor(const EntradaCredito &e)
{
    if (e.valorInvalido)
        return recusa(QStringLiteral("Valor inválido no campo Valor Movimento."), CampoCredito::Valor);
    const Decimal valor = emCentavos(e.valor);
    if (valor.zero())
        return recusa(kValorZero, CampoCredito::Valor);
    if (valor < e.valorAproveitado)
        return recusa(kValorAbaixoDoUsado, CampoCredito::Valor);
    return {};
}

ResultadoCheck FValidaSaldoCredito(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaCredito &e)
{
    if (!e.baixa || (e.modo != shell::ModoTela::Inclusao && e.modo != shell::ModoTela::Alteracao))
        return {};
    const QString empresa = sessao.CodEmpresaAtual;
    const Decimal gerado =
        linhaCredito(conexao, empresa, e.tipoDocumento, e.codCliente, e.documento, false).gerado;
    Decimal usado =
        FTotalAproveitado(conexao, empresa, e.tipoDocumento, e.codCliente, e.documento) + emCentavos(e.valor);
    if (e.modo == shell::ModoTela::Alteracao && e.selecionado)
        usado = usado - e.selecionado->valorMovimento;
    if (!saldoCobre(gerado, usado))
        return recusa(kSaldoExcedido, CampoCredito::Valor);
    return {};
}

ResultadoCheck FCheckData(EntradaCredito &e, int anoBase)
{
    QString soDigitos = e.data;
    soDigitos.remove(u'/').remove(u'_');
    if (soDigitos.trimmed().isEmpty())
        return recusa(QStringLiteral("Data do lançamento não pode ficar em branco!"), CampoCredito::Data);
    std::vector<shell::Aviso> avisos;
    try {
        e.data = shell::FCompletaData(e.data, QDate::currentDate(), anoBase, avisos);
    } catch (const std::exception &) {
        return recusa(QStringLiteral("Data do Lançamento inválida.  "), CampoCredito::Data);
    }
    ResultadoCheck r;
    if (!shell::FDataValida(e.data))
        r = recusa(QStringLiteral("Data do Lançamento inválida.  "), CampoCredito::Data);
    r.recusa.avisos = std::move(avisos);
    return r;
}

ResultadoCheck FValidaEntradaCredito(db::Conexao &conexao, const shell::Sessao &sessao, EntradaCredito &e)
{
    if (ResultadoCheck r = FCheckCliente(conexao, e); !r.ok())
        return r;
    if (ResultadoCheck r = FCheckTipoDocumento(e); !r.ok())
        return r;
    if (ResultadoCheck r = FCheckDocumento(conexao, sessao, e); !r.ok())
        return r;
    if (ResultadoCheck r = FCheckTipoDocumentoBaixa(e); !r.ok())
        return r;
    ResultadoCheck busca = FCheckDocumentoBaixa(conexao, sessao, e);
    if (!busca.ok() || busca.paraOk)
        return busca;
    // Date and value are only typed in an inclusion or alteration.
    if (e.modo != shell::ModoTela::Inclusao && e.modo != shell::ModoTela::Alteracao)
        return busca;
    if (ResultadoCheck r = FCheckValor(e); !r.ok())
        return r;
    if (ResultadoCheck r = FValidaSaldoCredito(conexao, sessao, e); !r.ok())
        return r;
    if (ResultadoCheck r = FCheckData(e, sessao.AnoBase); !r.ok())
        return r;
    return busca;
}

bool FDataDentroPeriodoCaixa(db::Conexao &conexao, const QString &codEmpresa, const QDate &data)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT DATAINI, DATAFIM FROM PERICXA WHERE CODEMPRESA = :PE"),
                          {{QStringLiteral("PE"), codEmpresa}});
    if (r.vazio() || r.primeira().nulo(u"DATAINI") || r.primeira().nulo(u"DATAFIM"))
        return false;
    return r.primeira().data(u"DATAINI") <= data && data <= r.primeira().data(u"DATAFIM");
}

// ---- Saving ------------------------------------------------------------------------------------

Credito PGravaCredito(db::Conexao &conexao, const shell::Sessao &sessao, const EntradaCredito &e)
{
    const bool inclusao = e.modo == shell::ModoTela::Inclusao;
    if (!inclusao && !e.selecionado)
        throw shell::ErroNegocio(QStringLiteral("Nenhum crédito selecionado para alteração!"));
    const ConfiguracaoCredito conf = FLeConfiguracaoCredito(conexao);
    const QDate data = QDate::fromString(e.data, QStringLiteral("dd/MM/yyyy"));
    if (!inclusao && e.selecionado->baixa() && !conf.contaInclui.isEmpty())
        throw shell::ErroNegocio(clientes::kMsgAlteracaoBaixaCreditoNaoPermitida);
    if (inclusao && e.baixa && !conf.contaInclui.isEmpty() &&
        !FDataDentroPeriodoCaixa(conexao, sessao.CodEmpresaAtual, data))
        throw shell::ErroNegocio(
            QStringLiteral("Data de Lançamento não está dentro do periodo de movimentação do caixa"));

    Credito c;
    if (inclusao) {
        c.codEmpresa = sessao.CodEmpresaAtual;
        c.codCliente = e.codCliente;
        c.tipoDocumento = e.tipoDocumento;
        c.documento = e.documento;
        c.tipoRegistro = e.baixa ? QStringLiteral("M") : QStringLiteral("C");
        c.tipoDocumentoBaixa = e.tipoDocumentoBaixa;
        c.documentoBaixa = e.documentoBaixa;
        c.valorAproveitado = Decimal();
        c.usuarioInc = sessao.UsuarioAtual;
        c.dataHoraInc = QDateTime::currentDateTime();
    } else {
        c = *e.selecionado;
    }
    c.dataMovimento = data;
    c.valorMovimento = emCentavos(e.valor);
    if (c.valorMovimento.zero())
        throw shell::ErroNegocio(kValorZero);
    c.usuAlteracao = sessao.UsuarioAtual;

    db::Transacao t(conexao);
    try {
        if (c.baixa()) {
            // The balance again, with the credit locked until this transaction ends.
            Decimal livre =
                FSaldoCreditoBloqueado(conexao, c.codEmpresa, c.tipoDocumento, c.codCliente, c.documento);
            if (!inclusao)
                livre = livre + e.selecionado->valorMovimento;
            if (!saldoCobre(livre, c.valorMovimento))
                throw shell::ErroNegocio(kSaldoExcedido);
        } else if (!inclusao) {
            // A credit made smaller: never below what was used of it, read with the row locked.
            const Decimal livre =
                FSaldoCreditoBloqueado(conexao, c.codEmpresa, c.tipoDocumento, c.codCliente, c.documento);
            const Decimal usado = e.selecionado->valorMovimento - livre;
            if (c.valorMovimento < usado)
                throw shell::ErroNegocio(kValorAbaixoDoUsado);
        }
        if (inclusao) {
            db::Comando ins = conexao.preparar(QStringLiteral(
                "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO, "
                "USUALTERACAO, "
                "USUARIOINC, DATAHORAINC) VALUES (:PCODEMPRESA, :PTIPODOCUMENTO, :PDOCUMENTO, :PCODCLIENTE, "
                ":PTIPOREGISTRO, :PTIPODOCUMENTOBAIXA, :PDOCUMENTOBAIXA, :PDATA, :PVALOR, :PAPROVEITADO, "
                ":PUSUALT, "
                ":PUSUINC, :PDATAHORA)"));
            ligaChave(ins, c)
                .bind(u"PDATA", c.dataMovimento)
                .bind(u"PVALOR", c.valorMovimento)
                .bind(u"PAPROVEITADO", c.valorAproveitado)
                .bind(u"PUSUALT", c.usuAlteracao)
                .bind(u"PUSUINC", c.usuarioInc)
                .bind(u"PDATAHORA", c.dataHoraInc)
                .executar();
        } else {
            db::Comando upd = conexao.preparar(
                QStringLiteral("UPDATE CREDITOS SET DATAMOVIMENTO = :PDATA, VALORMOVIMENTO = :PVALOR, "
                               "USUALTERACAO = :PUSUALT WHERE ") +
                kOndeChave);
            ligaChave(upd, c)
                .bind(u"PDATA", c.dataMovimento)
                .bind(u"PVALOR", c.valorMovimento)
                .bind(u"PUSUALT", c.usuAlteracao)
                .executar();
            if (upd.linhasAfetadas() == 0)
                throw shell::ErroNegocio(QStringLiteral("O crédito foi excluído por outra estação."));
        }
        PAtualizaAproveitado(conexao, c.codEmpresa, c.tipoDocumento, c.codCliente, c.documento);
        if (inclusao && c.baixa() && !conf.contaInclui.isEmpty())
            lancaCaixa(conexao, sessao, conf.contaInclui, QStringLiteral("D"),
                       QStringLiteral("Baixa de Crédito"), c.dataMovimento, c.valorMovimento);
        integra(conexao, sessao, c, inclusao ? QStringLiteral("I") : QStringLiteral("A"));
        t.confirmar();
    } catch (const std::exception &ex) {
        t.desfazer();
        const QString texto = mensagemDaExcecao(ex);
        if (texto == kSaldoExcedido || texto == kValorAbaixoDoUsado)
            throw shell::ErroNegocio(texto);
        throw shell::ErroNegocio((inclusao
                                      ? QStringLiteral("Ocorreu um erro durante a inclusão do crédito:\r")
                                      : QStringLiteral("Ocorreu um erro durante a alteração do crédito:\r")) +
                                 texto);
    }
    if (const auto lido = leCredito(conexao, c))
        return *lido;
    return c;
}

shell::Recusa FRecusaExclusaoCredito(const Credito &c)
{
    if (c.valorAproveitado > Decimal())
        return shell::Recusa::de(kCreditoAproveitado).comTitulo(QStringLiteral("Aviso"));
    return {};
}

void PExcluiCredito(db::Conexao &conexao, const shell::Sessao &sessao, const Credito &c)
{
    const ConfiguracaoCredito conf = FLeConfiguracaoCredito(conexao);
    db::Transacao t(conexao);
    try {
        // Locked and read again: another workstation may have used the credit meanwhile.
        if (!c.baixa()) {
            const Decimal livre =
                FSaldoCreditoBloqueado(conexao, c.codEmpresa, c.tipoDocumento, c.codCliente, c.documento);
            const auto atual = leCredito(conexao, c);
            if (atual && (atual->valorAproveitado > Decimal() || livre < atual->valorMovimento))
                throw shell::ErroNegocio(kCreditoAproveitado);
        }
        integra(conexao, sessao, c, QStringLiteral("E"));
        db::Comando del = conexao.preparar(QStringLiteral("DELETE FROM CREDITOS WHERE ") + kOndeChave);
        ligaChave(del, c).executar();
        PAtualizaAproveitado(conexao, c.codEmpresa, c.tipoDocumento, c.codCliente, c.documento);
        if (c.baixa() && !conf.contaExclui.isEmpty())
            lancaCaixa(conexao, sessao, conf.contaExclui, QStringLiteral("C"),
                       QStringLiteral("Exclusão de Baixa de Crédito"), c.dataMovimento, c.valorMovimento);
        t.confirmar();
    } catch (const std::exception &ex) {
        t.desfazer();
        throw shell::ErroNegocio(QStringLiteral("Ocorreu um erro durante a exclusão do crédito:\r") +
                                 mensagemDaExcecao(ex));
    }
}

// ---- Writers for the other areas -----------------------------------------------------------

Credito PIncluiCreditoGerado(db::Conexao &conexao, const Credito &c)
{
    shell::exigeTransacao(conexao, QStringLiteral("PIncluiCreditoGerado"));
    db::Comando ins = conexao.preparar(QStringLiteral(
        "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
        "TIPODOCUMENTOBAIXA, "
        "DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO, USUALTERACAO) VALUES "
        "(:PCODEMPRESA, "
        ":PTIPODOCUMENTO, :PDOCUMENTO, :PCODCLIENTE, 'C', '0', '00000000', :PDATA, :PVALOR, 0, :PUSUALT)"));
    ins.bind(u"PCODEMPRESA", c.codEmpresa)
        .bind(u"PTIPODOCUMENTO", c.tipoDocumento)
        .bind(u"PDOCUMENTO", FNormalizaDocumento(c.tipoDocumento, c.documento))
        .bind(u"PCODCLIENTE", c.codCliente)
        .bind(u"PDATA", c.dataMovimento)
        .bind(u"PVALOR", emCentavos(c.valorMovimento))
        .bind(u"PUSUALT", c.usuAlteracao)
        .executar();
    Credito g = c;
    g.documento = FNormalizaDocumento(c.tipoDocumento, c.documento);
    g.tipoRegistro = QStringLiteral("C");
    g.tipoDocumentoBaixa = QStringLiteral("0");
    g.documentoBaixa = QStringLiteral("00000000");
    g.valorMovimento = emCentavos(c.valorMovimento);
    g.valorAproveitado = Decimal();
    return g;
}

Credito PAproveitaCredito(db::Conexao &conexao, const shell::Sessao &sessao, const Credito &credito,
                          const QString &tipoBaixa, const QString &documentoBaixa, const QDate &data,
                          const Decimal &valorPedido)
{
    shell::exigeTransacao(conexao, QStringLiteral("PAproveitaCredito"));
    const Decimal valor = emCentavos(valorPedido);
    if (valor.zero())
        throw shell::ErroNegocio(kValorZero);
    const LinhaCredito l = linhaCredito(conexao, credito.codEmpresa, credito.tipoDocumento,
                                        credito.codCliente, credito.documento, true);
    if (!l.existe || !saldoCobre(l.gerado - l.aproveitado, valor))
        throw shell::ErroNegocio(kSaldoExcedido);
    Credito m = credito;
    m.codEmpresa = sessao.CodEmpresaAtual;
    m.tipoRegistro = QStringLiteral("M");
    m.tipoDocumentoBaixa = tipoBaixa;
    m.documentoBaixa = FNormalizaDocumento(tipoBaixa, documentoBaixa);
    db::Comando ins = conexao.preparar(QStringLiteral(
        "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
        "TIPODOCUMENTOBAIXA, "
        "DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO, USUALTERACAO) VALUES "
        "(:PCODEMPRESA, "
        ":PTIPODOCUMENTO, :PDOCUMENTO, :PCODCLIENTE, :PTIPOREGISTRO, :PTIPODOCUMENTOBAIXA, :PDOCUMENTOBAIXA, "
        ":PDATA, :PVALOR, 0, :PUSUALT)"));
    ligaChave(ins, m)
        .bind(u"PDATA", data)
        .bind(u"PVALOR", valor)
        .bind(u"PUSUALT", sessao.UsuarioAtual)
        .executar();
    // The other writers add what they use to the credit's own row.
    conexao.executar(
        QStringLiteral("UPDATE CREDITOS SET VALORAPROVEITADO = COALESCE(VALORAPROVEITADO, 0) + :PV "
                       "WHERE CODEMPRESA = :PE AND TIPODOCUMENTO = :PT AND DOCUMENTO = :PD AND "
                       "CODCLIENTE = :PC AND TIPOREGISTRO = 'C'"),
        {{QStringLiteral("PV"), valor},
         {QStringLiteral("PE"), credito.codEmpresa},
         {QStringLiteral("PT"), credito.tipoDocumento},
         {QStringLiteral("PD"), credito.documento},
         {QStringLiteral("PC"), credito.codCliente}});
    m.dataMovimento = data;
    m.valorMovimento = valor;
    m.valorAproveitado = Decimal();
    return m;
}

void PIntegraCredito(db::Conexao &conexao, const Credito &chave, const QString &acao)
{
    shell::PGravaMvInteg(conexao, QStringLiteral("Creditos"), FChaveCredito(chave), acao,
                         camposIntegracao(conexao, chave), QStringLiteral("Creditos"));
}

Decimal FSaldoCreditoCliente(db::Conexao &conexao, const QString &codCliente)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT SUM(CASE WHEN TIPOREGISTRO = 'C' THEN VALORMOVIMENTO ELSE -VALORMOVIMENTO END) AS S "
            "FROM CREDITOS WHERE CODCLIENTE = :PC"),
        {{QStringLiteral("PC"), codCliente}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"S");
}

Decimal FSaldoCreditoCliente(db::Conexao &conexao, const QString &codCliente, const QString &codEmpresa)
{
    if (emBranco(codEmpresa))
        return FSaldoCreditoCliente(conexao, codCliente);
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT SUM(CASE WHEN TIPOREGISTRO = 'C' THEN VALORMOVIMENTO ELSE -VALORMOVIMENTO END) AS S "
            "FROM CREDITOS WHERE CODCLIENTE = :PC AND CODEMPRESA = :PE"),
        {{QStringLiteral("PC"), codCliente}, {QStringLiteral("PE"), codEmpresa}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"S");
}

db::Resultado FLinhasCreditos(db::Conexao &conexao, const FiltroCreditos &f)
{
    if (f.bloqueia)
        shell::exigeTransacao(conexao, QStringLiteral("FCreditosFiltrados"));
    QString sql = QStringLiteral("SELECT * FROM CREDITOS WHERE 1 = 1");
    std::vector<std::pair<QString, QString>> p;
    const auto filtra = [&](const QString &valor, const char *coluna) {
        if (emBranco(valor))
            return;
        const QString nome = QStringLiteral("P") + QString::number(p.size());
        sql += QStringLiteral(" AND %1 = :%2").arg(QLatin1String(coluna), nome);
        p.push_back({nome, valor.trimmed()});
    };
    filtra(f.codEmpresa, "CODEMPRESA");
    if (!f.tiposDocumento.isEmpty()) {
        QStringList nomes;
        for (const QString &t : f.tiposDocumento) {
            const QString nome = QStringLiteral("P") + QString::number(p.size());
            nomes << u':' + nome;
            p.push_back({nome, t.trimmed()});
        }
        sql += QStringLiteral(" AND TIPODOCUMENTO IN (") + nomes.join(QStringLiteral(", ")) + u')';
    }
    filtra(f.documento, "DOCUMENTO");
    filtra(f.codCliente, "CODCLIENTE");
    filtra(f.tipoRegistro, "TIPOREGISTRO");
    filtra(f.tipoDocumentoBaixa, "TIPODOCUMENTOBAIXA");
    filtra(f.documentoBaixa, "DOCUMENTOBAIXA");
    sql += QStringLiteral(" ORDER BY DATAMOVIMENTO, CODEMPRESA, TIPODOCUMENTO, DOCUMENTO");
    if (f.bloqueia)
        sql += QStringLiteral(" WITH LOCK");
    db::Comando cmd = conexao.preparar(sql);
    for (const auto &[nome, valor] : p)
        cmd.bind(nome, valor);
    return cmd.executar();
}

std::vector<Credito> FCreditosFiltrados(db::Conexao &conexao, const FiltroCreditos &f)
{
    std::vector<Credito> v;
    for (const db::Linha &l : FLinhasCreditos(conexao, f))
        v.push_back(lidoDe(l));
    return v;
}

} // namespace clientes
