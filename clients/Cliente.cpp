#include "Cliente.h"

#include "clients/DescricaoCliente.h"
#include "clients/MensagensClientes.h"
#include "shell/cadastro/CodigoNovo.h"
#include "shell/db/TextosGravados.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

#include <QRegularExpression>

#include <stdexcept>

namespace clientes {

namespace {

// The first row's value of a single-row parameter table; empty when it has no row. Names are
// program constants.
QString parametro(db::Conexao &c, const char *tabela, const char *coluna)
{
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT FIRST 1 %1 AS V FROM %2").arg(QLatin1String(coluna), QLatin1String(tabela)));
    return r.vazio() ? QString() : r.primeira().texto(u"V").trimmed();
}

bool clienteExiste(db::Conexao &c, const QString &codigo)
{
    return !c.consultar(QStringLiteral("SELECT 1 FROM CLIENTE WHERE CODCLIENTE = :PCOD"),
                        {{QStringLiteral("PCOD"), codigo}})
                .vazio();
}

QString mensagemDaExcecao(const std::exception &e)
{
    if (const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e))
        return n->texto();
    return QString::fromStdString(e.what());
}

// Column names of the model are checked against the fixed list before they reach a statement.
void verificaColunas(const ClienteModelo &m)
{
    const QStringList &permitidas = colunasCliente();
    for (const auto &[coluna, valor] : m.valores)
        if (!permitidas.contains(coluna))
            throw std::invalid_argument("coluna de CLIENTE não gravada pelo cadastro: " +
                                        coluna.toStdString());
}

// CODPAIS is kept only where electronic invoices are issued. Documents and CEPs are stored
// without their masks, so that every look-up by digits finds them.
std::map<QString, db::Valor> valoresGravados(const ClienteModelo &m)
{
    std::map<QString, db::Valor> v = m.valores;
    if (!m.usaNotaEletronica)
        v.erase(QStringLiteral("CODPAIS"));
    const auto normaliza = [&v](const QString &coluna, QString (*f)(const QString &)) {
        const auto it = v.find(coluna);
        if (it != v.end() && !db::ehNulo(it->second))
            it->second = f(db::paraTexto(it->second));
    };
    normaliza(QStringLiteral("CGCCPF"), FDocumentoGravado);
    for (const char *cep : {"CEP", "CEPCOB", "CEPENT"})
        normaliza(QLatin1String(cep), FCepGravado);
    return v;
}

void insereCliente(db::Conexao &c, const ClienteModelo &m, const QString &codigo)
{
    std::map<QString, db::Valor> v = valoresGravados(m);
    v.try_emplace(QStringLiteral("ATIVO"), QStringLiteral("S"));
    QStringList colunas{QStringLiteral("CODCLIENTE")}, marcas{QStringLiteral(":CODCLIENTE")};
    for (const auto &[coluna, valor] : v) {
        colunas << coluna;
        marcas << QLatin1Char(':') + coluna;
    }
    db::Comando cmd = c.preparar(
        QStringLiteral("INSERT INTO CLIENTE (%1) VALUES (%2)").arg(colunas.join(u", "), marcas.join(u", ")));
    cmd.bind(u"CODCLIENTE", codigo);
    for (const auto &[coluna, valor] : v)
        cmd.bind(coluna, valor);
    cmd.executar();
}

// A supplier newly linked is locked, as its deletion locks it: that deletion then sees this client,
// or the link is refused once the supplier is gone.
void travaFornecedorLigado(db::Conexao &c, const ClienteModelo &m, bool inclusao)
{
    const auto it = m.valores.find(QStringLiteral("CODFORNEC"));
    const QString fornecedor =
        it == m.valores.end() || db::ehNulo(it->second) ? QString() : db::paraTexto(it->second).trimmed();
    if (fornecedor.isEmpty())
        return;
    if (!inclusao) {
        const db::Resultado gravado =
            c.consultar(QStringLiteral("SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = :PCOD"),
                        {{QStringLiteral("PCOD"), m.codCliente}});
        if (!gravado.vazio() && gravado.primeira().texto(u"CODFORNEC").trimmed() == fornecedor)
            return;
    }
    if (c.consultar(QStringLiteral("SELECT CODFORNEC FROM FORNECE WHERE CODFORNEC = :PCOD WITH LOCK"),
                    {{QStringLiteral("PCOD"), fornecedor}})
            .vazio())
        throw shell::ErroNegocio(kMsgFornecedorInvalido);
}

void alteraCliente(db::Conexao &c, const ClienteModelo &m)
{
    const std::map<QString, db::Valor> v = valoresGravados(m);
    if (v.empty())
        return;
    QStringList sets;
    for (const auto &[coluna, valor] : v)
        sets << coluna + QStringLiteral(" = :") + coluna;
    db::Comando cmd = c.preparar(
        QStringLiteral("UPDATE CLIENTE SET %1 WHERE CODCLIENTE = :CODCLIENTE").arg(sets.join(u", ")));
    cmd.bind(u"CODCLIENTE", m.codCliente);
    for (const auto &[coluna, valor] : v)
        cmd.bind(coluna, valor);
    cmd.executar();
    if (cmd.linhasAfetadas() == 0)
        throw shell::ErroNegocio(shell::kMsgCodigoNaoCadastradoPonto);
}

// A failure of the complement row is said and the save goes on (the statement alone is undone).
void PGravaCompClie(db::Conexao &c, ClienteModelo &m)
{
    const db::Valor endereco = FNormalizaParteEndereco(m.enderecoNfe);
    const db::Valor numero = FNormalizaParteEndereco(m.numeroNfe);
    const db::Valor complemento = FNormalizaParteEndereco(m.complementoNfe);
    try {
        const bool existe = !c.consultar(QStringLiteral("SELECT 1 FROM COMPCLIE WHERE CODCLIENTE = :PCOD"),
                                         {{QStringLiteral("PCOD"), m.codCliente}})
                                 .vazio();
        c.executar(existe ? QStringLiteral("UPDATE COMPCLIE SET ENDERECONFE = :PEND, NUMERONFE = :PNUM, "
                                           "COMPLEMENTONFE = :PCOMPL WHERE CODCLIENTE = :PCOD")
                          : QStringLiteral(
                                "INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, COMPLEMENTONFE) "
                                "VALUES (:PCOD, :PEND, :PNUM, :PCOMPL)"),
                   {{QStringLiteral("PCOD"), m.codCliente},
                    {QStringLiteral("PEND"), endereco},
                    {QStringLiteral("PNUM"), numero},
                    {QStringLiteral("PCOMPL"), complemento}});
    } catch (const db::ErroConexao &) {
        throw;
    } catch (const std::exception &e) {
        m.avisos.push_back(
            {shell::TipoMensagem::Aviso,
             QStringLiteral("Ocorreu um erro durante a inclusão do cliente:\r") + mensagemDaExcecao(e),
             QStringLiteral("Atenção")});
    }
}

// Only the branches the caller sent are rewritten: the current one always (it follows "Conta
// Contábil", so a change made there alone is stored even when the list holds the loaded rows), the
// others only from an opened list. A save that never opened the list keeps the other branches'
// accounts.
void PGravaContas(db::Conexao &c, const QString &atual, const ClienteModelo &m)
{
    std::map<QString, QString> linhas; // branch -> account; an empty account removes the row
    if (m.contas)
        for (const ContaFilial &l : *m.contas)
            if (const QString filial = l.codEmpresa.left(2); filial != atual)
                linhas[filial] = l.contaRedu.trimmed();
    linhas[atual] = m.ctCtBred.trimmed();
    db::Comando apaga = c.preparar(QStringLiteral(
        "DELETE FROM COMPCLIENTE WHERE (CODCLIENTE = :PCODCLIENTE) AND (CODEMPRESA = :PCODEMPRESA)"));
    db::Comando insere =
        c.preparar(QStringLiteral("INSERT INTO COMPCLIENTE (CODEMPRESA, CODCLIENTE, CONTAREDU) "
                                  "VALUES (:CODEMPRESA, :CODCLIENTE, :CONTAREDU)"));
    for (const auto &[filial, contaRedu] : linhas) {
        apaga.bind(u"PCODCLIENTE", m.codCliente).bind(u"PCODEMPRESA", filial);
        apaga.executar();
        if (contaRedu.isEmpty())
            continue;
        bool ok = false;
        const qint64 conta = contaRedu.toLongLong(&ok);
        if (!ok)
            throw shell::ErroNegocio(clientes::kMsgContaContabilInvalida);
        insere.bind(u"CODEMPRESA", filial)
            .bind(u"CODCLIENTE", m.codCliente)
            .bind(u"CONTAREDU", std::int64_t(conta));
        insere.executar();
    }
}

// Rewritten whole; the database numbers them 1, 2, ... in grid order.
void PGravaContatos(db::Conexao &c, const ClienteModelo &m)
{
    c.executar(QStringLiteral("DELETE FROM CLIENTECONTATOS WHERE CODCLIENTE = :PCODCLIENTE"),
               {{QStringLiteral("PCODCLIENTE"), m.codCliente}});
    db::Comando insere = c.preparar(QStringLiteral(
        "INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO, DEPARTAMENTO, TELEFONE, EMAIL, FAX, "
        "ENVIAREMAILNFE) VALUES (:CODCLIENTE, :CONTATO, :DEPARTAMENTO, :TELEFONE, :EMAIL, :FAX, "
        ":ENVIAREMAILNFE)"));
    for (const ContatoCliente &k : m.contatos) {
        if (k.contato.isEmpty())
            continue;
        const QString envia = !m.usaNotaEletronica ? QString()
                              : k.enviaNfe         ? QStringLiteral("S")
                                                   : QStringLiteral("N");
        insere.bind(u"CODCLIENTE", m.codCliente)
            .bind(u"CONTATO", k.contato)
            .bind(u"DEPARTAMENTO", k.departamento)
            .bind(u"TELEFONE", k.telefone)
            .bind(u"EMAIL", k.email)
            .bind(u"FAX", k.fax)
            .bind(u"ENVIAREMAILNFE", envia);
        insere.executar();
    }
}

// The integration row carries the row as stored (the complement's trigger may have rebuilt the
// address).
void integra(db::Conexao &c, const shell::Sessao &sessao, const QString &codigo, const QString &acao)
{
    if (!sessao.UsarIntegracao)
        return;
    const db::Resultado r = c.consultar(QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :PCOD"),
                                        {{QStringLiteral("PCOD"), codigo}});
    std::vector<shell::CampoIntegracao> campos;
    if (!r.vazio()) {
        const db::Linha &l = r.primeira();
        for (int i = 0; i < l.quantidade(); ++i) {
            const QString &nome = l.colunas().nomes().at(i);
            campos.push_back({l.valor(i), nome == u"OBSERVACAO" || nome == u"SENHAINSTALACAO"});
        }
    }
    shell::PGravaMvInteg(c, QStringLiteral("Cliente"), codigo, acao, campos, QStringLiteral("QGravaCliente"));
}

} // namespace

void PGravaMvIntegCliente(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codCliente,
                          const QString &acao)
{
    integra(conexao, sessao, codCliente, acao);
}

const QStringList &colunasCliente()
{
    static const QStringList colunas = {QStringLiteral("NOME"),
                                        QStringLiteral("NOMEFANTASIA"),
                                        QStringLiteral("ENDERECO"),
                                        QStringLiteral("BAIRRO"),
                                        QStringLiteral("CODCIDADE"),
                                        QStringLiteral("ESTADO"),
                                        QStringLiteral("CEP"),
                                        QStringLiteral("CGCCPF"),
                                        QStringLiteral("INSCEST"),
                                        QStringLiteral("PESSOA_FJ"),
                                        QStringLiteral("CONTATO"),
                                        QStringLiteral("FONE"),
                                        QStringLiteral("FAX"),
                                        QStringLiteral("CODCLASCLI"),
                                        QStringLiteral("CODSEGMENTO"),
                                        QStringLiteral("ENDERECOCOB"),
                                        QStringLiteral("BAIRROCOB"),
                                        QStringLiteral("CODCIDADECOB"),
                                        QStringLiteral("ESTADOCOB"),
                                        QStringLiteral("CEPCOB"),
                                        QStringLiteral("CODTRANSPT"),
                                        QStringLiteral("CODVENDEND1"),
                                        QStringLiteral("ENDERECOENT"),
                                        QStringLiteral("BAIRROENT"),
                                        QStringLiteral("CODCIDADEENT"),
                                        QStringLiteral("ESTADOENT"),
                                        QStringLiteral("CEPENT"),
                                        QStringLiteral("DT_CADASTRO"),
                                        QStringLiteral("CODPRAZO"),
                                        QStringLiteral("EMAIL"),
                                        QStringLiteral("CAMPOLIVRE1"),
                                        QStringLiteral("CAMPOLIVRE2"),
                                        QStringLiteral("CAMPOLIVRE3"),
                                        QStringLiteral("CAMPOLIVRE4"),
                                        QStringLiteral("HOMEPAGE"),
                                        QStringLiteral("CLIBLOQUEADO"),
                                        QStringLiteral("ATIVO"),
                                        QStringLiteral("DT_VALCAD"),
                                        QStringLiteral("LIMITECREDITO"),
                                        QStringLiteral("DT_NASCIMENTO"),
                                        QStringLiteral("CODFORNEC"),
                                        QStringLiteral("CAMPOLIVRE5"),
                                        QStringLiteral("CAMPOLIVRE6"),
                                        QStringLiteral("CAMPOLIVRE7"),
                                        QStringLiteral("CAMPOLIVRE8"),
                                        QStringLiteral("CAMPOLIVRE9"),
                                        QStringLiteral("CODROTA"),
                                        QStringLiteral("TIPOCLIENTE"),
                                        QStringLiteral("CAMPOLIVRE10"),
                                        QStringLiteral("CELULAR"),
                                        QStringLiteral("CODOPCEL"),
                                        QStringLiteral("MALADIRETAELETR"),
                                        QStringLiteral("PREFIXCELULAR"),
                                        QStringLiteral("PRAZOPGTOLIBERADO"),
                                        QStringLiteral("FORMAPGTOLIBERADO"),
                                        QStringLiteral("CODTVENDA"),
                                        QStringLiteral("RETEMPISCONFIS"),
                                        QStringLiteral("INSCMUNICIPAL"),
                                        QStringLiteral("PRAZOPROTESTO"),
                                        QStringLiteral("RETEMISS"),
                                        QStringLiteral("OBSERVACAO"),
                                        QStringLiteral("CODPAIS"),
                                        QStringLiteral("PROTESTARCLIENTE"),
                                        QStringLiteral("CARENCIADEBITOPDV"),
                                        QStringLiteral("GRUPOSPRODUTO"),
                                        QStringLiteral("OUTRASDESPESASNF"),
                                        QStringLiteral("OPTANTESIMPLES"),
                                        QStringLiteral("CARTAO1"),
                                        QStringLiteral("BANDEIRA1"),
                                        QStringLiteral("VENCIMENTO1"),
                                        QStringLiteral("LIMITE1"),
                                        QStringLiteral("CARTAO2"),
                                        QStringLiteral("BANDEIRA2"),
                                        QStringLiteral("VENCIMENTO2"),
                                        QStringLiteral("LIMITE2")};
    return colunas;
}

QString FDocumentoGravado(const QString &texto)
{
    QString d;
    for (const QChar ch : texto)
        if (ch.isLetterOrNumber())
            d += ch;
    return d;
}

QString FCepGravado(const QString &texto)
{
    return shell::FSomenteNumeros(texto);
}

QString FNormalizaParteEndereco(const QString &texto)
{
    static const QRegularExpression espacos(QStringLiteral(" {2,}"));
    return texto.trimmed().replace(espacos, QStringLiteral(" "));
}

QString FPrefixoCodigoCliente(db::Conexao &conexao, const QString &codEmpresa)
{
    return parametro(conexao, "PARACAD", "CODCLIENTEEMP") == u"S" ? codEmpresa : QStringLiteral("00");
}

bool FGeraCodigoCliente(db::Conexao &conexao, const QString &codEmpresa, QString &codigo)
{
    shell::exigeTransacao(conexao, QStringLiteral("FGeraCodigoCliente"));
    const QString prefixo = FPrefixoCodigoCliente(conexao, codEmpresa);
    // The counter row stays locked until the save ends, so two saves never share a number.
    std::int64_t numero = 0;
    int conflitos = 0;
    for (;;) {
        db::Resultado r;
        try {
            r = conexao.consultar(
                QStringLiteral("UPDATE NCLIENTE SET NUMEROCLIENTES = COALESCE(NUMEROCLIENTES, 0) + 1 "
                               "WHERE CODEMPRESA = :PCODEMPRESA RETURNING NUMEROCLIENTES"),
                {{QStringLiteral("PCODEMPRESA"), prefixo}});
        } catch (const db::ErroDeadlock &) {
            // Inside a unit of work the whole unit runs again: this transaction may hold locks
            // another one waits for, and trying this statement again would cross it once more.
            if (conexao.emUnidade())
                throw;
            // Another save held the counter and has ended: the statement again reads its number.
            // Each conflict is another workstation's finished save, so with several saving at once
            // a few in a row are normal; only an endless run is an error.
            if (++conflitos > 200)
                throw;
            continue;
        }
        if (!r.vazio() && !r.primeira().nulo(u"NUMEROCLIENTES")) {
            numero = r.primeira().inteiro(u"NUMEROCLIENTES");
            break;
        }
        try {
            conexao.executar(
                QStringLiteral("INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES (:PCODEMPRESA, 1)"),
                {{QStringLiteral("PCODEMPRESA"), prefixo}});
            numero = 1;
            break;
        } catch (const db::ErroChaveDuplicada &) {
            // Another workstation made the row first: count on it.
        }
    }
    codigo = prefixo + shell::FZeroEsquerda(QString::number(numero), 6);
    return !clienteExiste(conexao, codigo);
}

QString PGravaCliente(db::Conexao &conexao, const shell::Sessao &sessao, ClienteModelo &m)
{
    verificaColunas(m);
    m.avisos.clear();
    const bool inclusao = m.modo == u"I";
    // The rules of the form hold for any caller, before anything is written.
    const auto nome = m.valores.find(QStringLiteral("NOME"));
    if (inclusao || nome != m.valores.end())
        shell::exigeNomePreenchido(
            nome == m.valores.end() || db::ehNulo(nome->second) ? QString() : db::paraTexto(nome->second),
            QStringLiteral("Nome"), kMsgNomeEmBranco);
    shell::PConfereTextosGravados(m.valores, {QStringLiteral("OBSERVACAO")},
                                  {{QStringLiteral("NOME"), QStringLiteral("Nome")}},
                                  {QStringLiteral("SENHAINSTALACAO")});
    shell::PConfereNumerosGravados(conexao, QStringLiteral("CLIENTE"), valoresGravados(m),
                                   shell::rotulosDoCadastro(descricaoCliente()));
    shell::exigeSemCaractereControle(m.enderecoNfe, QStringLiteral("Endereço"));
    shell::exigeSemCaractereControle(m.numeroNfe, QStringLiteral("Número"));
    shell::exigeSemCaractereControle(m.complementoNfe, QStringLiteral("Complemento"));
    for (const ContatoCliente &c : m.contatos)
        for (const auto &[texto, campo] : {std::pair{&c.contato, "Contato"},
                                           {&c.telefone, "Telefone"},
                                           {&c.email, "E-mail"},
                                           {&c.departamento, "Departamento"},
                                           {&c.fax, "Fax"}})
            shell::exigeSemCaractereControle(*texto, QString::fromUtf8(campo));
    try {
        db::Transacao t(conexao);
        travaFornecedorLigado(conexao, m, inclusao);
        if (inclusao) {
            const auto insere = [&](const QString &codigo) { insereCliente(conexao, m, codigo); };
            if (parametro(conexao, "PARACAD", "CODCLIENTEEMP") == u"M") {
                // A blank code would be the walk-in client's.
                if (m.codCliente.trimmed().isEmpty())
                    throw shell::ErroNegocio(shell::kMsgCodigoEmBrancoPonto);
                m.codCliente = shell::FZeroEsquerda(m.codCliente, 8);
                insere(m.codCliente);
            } else {
                // A code typed by hand, or saved by another workstation after the test, is skipped.
                m.codCliente = shell::insereComCodigoNovo(
                    [&] {
                        QString codigo;
                        while (!FGeraCodigoCliente(conexao, sessao.CodEmpresaAtual, codigo)) {
                        }
                        return codigo;
                    },
                    insere);
            }
        } else {
            alteraCliente(conexao, m);
        }
        PGravaCompClie(conexao, m);
        PGravaContas(conexao, sessao.CodEmpresaAtual, m);
        PGravaContatos(conexao, m);
        const QString acao = inclusao ? QStringLiteral("I") : QStringLiteral("A");
        integra(conexao, sessao, m.codCliente, acao);
        shell::PGravaMovLogDbx(conexao, sessao, QStringLiteral("Cliente"), m.codCliente, acao, {});
        try {
            t.confirmar();
        } catch (const std::exception &e) {
            throw shell::ErroNegocio(QStringLiteral("Ocorreu um erro ao tentar confirmar a transação:\r") +
                                     mensagemDaExcecao(e));
        }
    } catch (const std::invalid_argument &) {
        throw;
    } catch (const std::exception &e) {
        if (inclusao && parametro(conexao, "PARACAD", "CODCLIENTEEMP") != u"M")
            m.codCliente.clear();
        throw shell::ErroNegocio((inclusao
                                      ? QStringLiteral("Ocorreu um erro durante a inclusão do cliente:\r")
                                      : QStringLiteral("Ocorreu um erro durante a alteração do cliente:\r")) +
                                 mensagemDaExcecao(e));
    }
    if (inclusao)
        m.avisos.push_back({shell::TipoMensagem::Informacao,
                            QStringLiteral("O código deste cliente é ") + m.codCliente,
                            QStringLiteral("Informação")});
    return m.codCliente;
}

ContasCliente FCarregaContasCliente(db::Conexao &conexao, const QString &atual, const QString &codCliente)
{
    ContasCliente r;
    const db::Resultado linhas = conexao.consultar(
        QStringLiteral("SELECT COMPCLIENTE.CODEMPRESA, COMPCLIENTE.CONTAREDU FROM COMPCLIENTE "
                       "WHERE (CODCLIENTE = :PCODCLIENTE) ORDER BY CODEMPRESA"),
        {{QStringLiteral("PCODCLIENTE"), codCliente}});
    for (const db::Linha &l : linhas) {
        const QString empresa = l.texto(u"CODEMPRESA").trimmed();
        const QString conta = l.nulo(u"CONTAREDU") ? QString() : QString::number(l.inteiro(u"CONTAREDU"));
        if (empresa == atual)
            r.ctCtBred = conta;
        r.contas.push_back({empresa, conta});
    }
    return r;
}

std::vector<ContatoCliente> FCarregaContatosCliente(db::Conexao &conexao, const QString &codCliente,
                                                    bool usaNotaEletronica)
{
    std::vector<ContatoCliente> contatos;
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT * FROM CLIENTECONTATOS WHERE CODCLIENTE = :PCODCLIENTE ORDER BY CODCLIENTECONTATOS"),
        {{QStringLiteral("PCODCLIENTE"), codCliente}});
    for (const db::Linha &l : r)
        contatos.push_back({l.texto(u"CONTATO"), l.texto(u"TELEFONE"), l.texto(u"EMAIL"),
                            l.texto(u"DEPARTAMENTO"), l.texto(u"FAX"),
                            usaNotaEletronica && l.texto(u"ENVIAREMAILNFE") == u"S"});
    return contatos;
}

shell::Aviso btExportarClick(db::Conexao &local, const db::Conexao::Parametros &remota,
                             const QString &codCliente)
{
    db::Conexao destino;
    try {
        const db::Resultado origem =
            local.consultar(QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"),
                            {{QStringLiteral("PCODCLIENTE"), codCliente}});
        if (origem.vazio())
            throw shell::ErroNegocio(clientes::kMsgClienteNaoCadastrado);
        const db::Linha &linha = origem.primeira();
        destino.conectar(remota);
        // The remote table's own columns; the names come from its system tables.
        const db::Resultado campos = destino.consultar(
            QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_FIELDS "
                           "WHERE RDB$RELATION_NAME = 'CLIENTE' ORDER BY RDB$FIELD_POSITION"));
        QStringList colunas;
        for (const db::Linha &c : campos) {
            const QString nome = c.texto(u"NOME");
            if (!linha.temColuna(nome))
                throw shell::ErroNegocio(QStringLiteral("Campo ") + nome +
                                         QStringLiteral(" não encontrado."));
            colunas << nome;
        }
        QStringList marcas;
        for (int i = 0; i < colunas.size(); ++i)
            marcas << QStringLiteral(":P%1").arg(i);
        db::Transacao t(destino);
        db::Comando cmd = destino.preparar(
            QStringLiteral("UPDATE OR INSERT INTO CLIENTE (\"%1\") VALUES (%2) MATCHING (CODCLIENTE)")
                .arg(colunas.join(QStringLiteral("\", \"")), marcas.join(u", ")));
        for (int i = 0; i < colunas.size(); ++i)
            cmd.bind(QStringLiteral("P%1").arg(i), linha.valor(colunas.at(i)));
        cmd.executar();
        t.confirmar();
    } catch (const std::exception &e) {
        if (destino.conectado())
            destino.desconectar();
        throw shell::ErroNegocio(QStringLiteral("Ocorreu um erro durante a exportação do cliente:\r") +
                                 mensagemDaExcecao(e));
    }
    destino.desconectar();
    return {shell::TipoMensagem::Aviso, QStringLiteral("Dados exportados com sucesso."),
            QStringLiteral("Aviso")};
}

} // namespace clientes
