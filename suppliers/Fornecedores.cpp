#include "Fornecedores.h"

#include "clients/AcessoCliente.h"
#include "registers/AcessoCadastros.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/CodigoNovo.h"
#include "shell/cadastro/ConfPesquisa.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/TextosGravados.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/ValidaDocumentos.h"
#include "shell/texto/Validacao.h"
#include "suppliers/MensagensFornecedores.h"

namespace fornecedores {

namespace {

const QString kMsgNomeFornecedorEmBranco = QStringLiteral("O nome do fornecedor não pode ficar em branco!");

// The supplier form shows its check's refusal and warnings in "Alerta" warning boxes.
shell::Recusa aceitaComAvisos(const QStringList &avisos)
{
    shell::Recusa r;
    for (const QString &a : avisos)
        r.avisa(a, shell::TipoMensagem::Aviso, QStringLiteral("Alerta"));
    return r;
}

shell::Recusa recusa(const QString &mensagem, const char *campo, const QStringList &avisos = {})
{
    shell::Recusa r = aceitaComAvisos(avisos);
    r.texto = mensagem;
    r.campo = QLatin1String(campo);
    r.titulo = QStringLiteral("Alerta");
    return r;
}

QString primeiro(db::Conexao &c, const QString &sql, const char *coluna)
{
    const db::Resultado r = c.consultar(sql);
    return r.vazio() ? QString() : r.primeira().texto(QString::fromLatin1(coluna)).trimmed();
}

bool digitos(const QString &t)
{
    if (t.isEmpty())
        return false;
    for (QChar ch : t)
        if (!ch.isDigit())
            return false;
    return true;
}

// The 27 units whose state registration has a rule.
const QStringList &estadosInscricao()
{
    static const QStringList e =
        QStringLiteral("AC AL AP AM BA CE DF ES GO MA MG MT MS PA PB PR PE PI RJ RN RS RO "
                       "RR SC SP SE TO")
            .split(QLatin1Char(' '));
    return e;
}

void integra(db::Conexao &c, const shell::Sessao &sessao, const FornecedorModelo &f, const QString &acao)
{
    if (!sessao.UsarIntegracao)
        return;
    std::vector<shell::CampoIntegracao> campos;
    if (acao != u"E") {
        campos.push_back({f.codFornec});
        for (const QString &col : colunasFornecedor()) {
            const auto it = f.valores.find(col);
            campos.push_back({it == f.valores.end() ? db::Nulo : it->second, col == u"OBSERVACAO"});
        }
    }
    shell::PGravaMvInteg(c, QStringLiteral("Fornece"), f.codFornec + QLatin1Char(';'), acao, campos,
                         QStringLiteral("Fornecedor"));
}

void audita(db::Conexao &c, const shell::Sessao &sessao, const ParametrosFornecedor &p, const QString &codigo,
            const QString &acao)
{
    if (p.usaLog)
        shell::PGravaMovLog(c, sessao, QStringLiteral("Fornece"), codigo, acao);
}

// One transaction: the failure said with the operation's lead, nothing left of it.
// A deletion another row forbids: its text is shown as it stands, not as a failure.
class ExclusaoRecusada : public shell::ErroNegocio
{
public:
    using shell::ErroNegocio::ErroNegocio;
};

// conflitoAoDono: a lock conflict reaches the caller's unit of work, which runs it again whole.
template <typename F>
void emTransacao(db::Conexao &c, const QString &lead, F &&escreve, bool conflitoAoDono = false)
{
    // Inside a transaction its caller owns (an import's unit of work) the save joins it: the owner
    // commits, or rolls back what the save wrote with the rest of its work, and retries a conflict.
    if (c.emTransacao()) {
        try {
            escreve();
        } catch (const db::ErroDeadlock &) {
            throw;
        } catch (const ExclusaoRecusada &e) {
            throw shell::ErroNegocio(e.texto());
        } catch (const shell::ErroNegocio &e) {
            throw shell::ErroNegocio(lead + e.texto());
        } catch (const std::exception &e) {
            throw shell::ErroNegocio(lead + QString::fromUtf8(e.what()));
        }
        return;
    }
    shell::PIniciaTransacao(c);
    try {
        escreve();
        shell::PConfirmaTransacao(c);
    } catch (const ExclusaoRecusada &e) {
        shell::PDesfazTransacao(c);
        throw shell::ErroNegocio(e.texto());
    } catch (const db::ErroDeadlock &e) {
        shell::PDesfazTransacao(c);
        if (conflitoAoDono)
            throw;
        throw shell::ErroNegocio(lead + QString::fromUtf8(e.what()));
    } catch (const shell::ErroNegocio &e) {
        shell::PDesfazTransacao(c);
        throw shell::ErroNegocio(lead + e.texto());
    } catch (const std::exception &e) {
        shell::PDesfazTransacao(c);
        throw shell::ErroNegocio(lead + QString::fromUtf8(e.what()));
    }
}

} // namespace

QString FornecedorModelo::texto(const char *coluna) const
{
    const auto it = valores.find(QLatin1String(coluna));
    return it == valores.end() || db::ehNulo(it->second) ? QString() : db::paraTexto(it->second).trimmed();
}

ParametrosFornecedor FCarregaParametrosFornecedor(db::Conexao &conexao)
{
    ParametrosFornecedor p;
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT * FROM PARACAD"));
    if (!r.vazio()) {
        const db::Linha &l = r.primeira();
        const auto t = [&](const char *c) {
            return l.temColuna(QString::fromLatin1(c)) ? l.texto(QString::fromLatin1(c)).trimmed()
                                                       : QString();
        };
        p.codFornecEmp = t("CODFORNECEMP");
        p.bloqCgcInv = t("BLOQCGCINVFOR") == u"S";
        p.bloqIeInv = t("BLOQIEINVFOR") == u"S";
        p.usaLog = t("USARLOG") == u"S";
        p.comissao = t("COMISSAOFORNECEDOR") == u"1";
        p.campoLivre1 = t("CAMPOLIVREFORN1");
        p.campoLivre2 = t("CAMPOLIVREFORN2");
        p.mascaraTelefone = t("MASCARATELEFONE");
        p.integraWeb = t("INTEGRAWEBRETAGUARDA") == u"S";
    }
    p.bloqueiaCpfCgc =
        primeiro(conexao, QStringLiteral("SELECT BLOQUEIACPFCGC FROM PARAFAT"), "BLOQUEIACPFCGC");
    p.vinculaCliente =
        primeiro(conexao, QStringLiteral("SELECT CONTROLESERIE FROM PARAFAT"), "CONTROLESERIE") == u"S";
    return p;
}

QString FDescricaoContaFilial(db::Conexao &conexao, const QString &conta)
{
    const QString t = conta.trimmed();
    if (t.isEmpty())
        return {};
    bool numero = false;
    const std::int64_t n = t.toLongLong(&numero);
    const db::Resultado r =
        numero ? conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM CONTACT WHERE CONTAREDU = :PCONTA"),
                                   {{QStringLiteral("PCONTA"), n}})
               : db::Resultado{};
    return r.vazio() ? QString(25, QLatin1Char('?')) : r.primeira().texto(u"DESCRICAO").trimmed();
}

const QStringList &colunasFornecedor()
{
    static const QStringList c =
        QStringLiteral("NOME NOMEFANTASIA BAIRRO CEP CAMPOLIVRE1 CAMPOLIVRE2 CGCCPF CODCIDADE "
                       "CODTIPO CONTACX CONTATO CTCTBRED ENDERECO COMPLEMENTO NUMERO ESTADO FAX "
                       "FONE INSCEST OBSERVACAO PESSOA_FJ HOMEPAGE EMAIL ATIVO CODCLIENTE "
                       "CELULAR INSCMUNICIPAL TIPOFORNECE COMISSAO")
            .split(QLatin1Char(' '));
    return c;
}

QString FValidaCodigoFornecedor(db::Conexao &conexao, QString &codigo, bool inclusao)
{
    const QString t = codigo.trimmed();
    if (!digitos(t))
        return QStringLiteral("Código inválido (caracteres não numéricos)!");
    codigo = shell::FZeroEsquerda(t, 6);
    const bool existe = !conexao
                             .consultar(QStringLiteral("SELECT 1 FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"),
                                        {{QStringLiteral("PCODFORNEC"), codigo}})
                             .vazio();
    if (inclusao && existe)
        return shell::kMsgCodigoJaCadastrado;
    if (!inclusao && !existe)
        return fornecedores::kMsgFornecedorNaoCadastrado;
    return {};
}

QString FMensagemSemCodigoFornecedor(const QString &empresa)
{
    if (empresa.isEmpty())
        return QStringLiteral("Não há mais códigos de fornecedor livres: o código 999999 já foi usado.");
    return QStringLiteral("Não há mais códigos de fornecedor livres na filial %1: o código %2 já foi usado.")
        .arg(empresa, empresa + QStringLiteral("9999"));
}

QString FProximoCodigoFornecedor(db::Conexao &conexao, const ParametrosFornecedor &p, const QString &empresa)
{
    if (p.codFornecEmp == u"S") {
        const db::Resultado u = conexao.consultar(
            QStringLiteral("SELECT MAX(CODFORNEC) AS U FROM FORNECE WHERE CODFORNEC LIKE :PCodFornec"),
            {{QStringLiteral("PCodFornec"), empresa + QLatin1Char('%')}});
        const QString maior = u.vazio() ? QString() : u.primeira().texto(u"U").trimmed();
        const qint64 n = (QLatin1Char('0') + maior.mid(2, 4)).toLongLong();
        const db::Resultado s =
            conexao.consultar(QStringLiteral("SELECT CODFORNEC FROM NFORNECE WHERE CODEMPRESA = :P"),
                              {{QStringLiteral("P"), empresa}});
        qint64 proximo = n + 1;
        if (!s.vazio()) {
            const qint64 guardado = s.primeira().inteiro(u"CODFORNEC");
            proximo = guardado < n ? n + 1 : guardado + 1;
        }
        // Five digits would leave the branch's codes.
        if (proximo > 9999)
            throw shell::ErroNegocio(FMensagemSemCodigoFornecedor(empresa));
        return empresa + shell::FZeroEsquerda(QString::number(proximo), 4);
    }
    const QString maior = primeiro(conexao, QStringLiteral("SELECT MAX(CODFORNEC) AS M FROM FORNECE"), "M");
    bool ok = false;
    const qint64 n = maior.toLongLong(&ok);
    if (ok && n >= 999999)
        throw shell::ErroNegocio(FMensagemSemCodigoFornecedor(QString()));
    return shell::FZeroEsquerda(QString::number(ok ? n + 1 : 1), 6);
}

namespace {

// A refusal that also empties the field (a code that names nothing).
shell::Recusa recusaLimpa(const QString &mensagem, const char *campo, const QStringList &avisos = {})
{
    shell::Recusa r = recusa(mensagem, campo, avisos);
    r.limpaCampo = true;
    return r;
}

// The checks of Ok in their order; with `so`, only those of that field (as it is left with Enter),
// the city's with the state's before them.
shell::Recusa validaFornecedor(db::Conexao &conexao, const ParametrosFornecedor &p, FornecedorModelo &f,
                               bool inclusao, ClienteOutroDocumento outroDocumento, const QString &so)
{
    const auto quer = [&so](const char *campo) { return so.isEmpty() || so == QLatin1String(campo); };
    QStringList avisos;
    auto &v = f.valores;
    const auto define = [&](const char *c, const QString &t) {
        v[QLatin1String(c)] = t.isEmpty() ? db::Nulo : db::Valor(t);
    };
    // Capitals (and the addresses in small letters) however the text reached the field.
    for (const char *c : {"NOME", "NOMEFANTASIA", "ENDERECO", "NUMERO", "COMPLEMENTO", "BAIRRO", "CONTATO",
                          "INSCEST", "INSCMUNICIPAL", "CAMPOLIVRE1", "CAMPOLIVRE2"})
        if (v.count(QLatin1String(c)))
            define(c, f.texto(c).toUpper());
    for (const char *c : {"HOMEPAGE", "EMAIL"})
        if (v.count(QLatin1String(c)))
            define(c, f.texto(c).toLower());
    if (p.codFornecEmp == u"M" && inclusao && so.isEmpty()) {
        QString codigo = f.codFornec;
        if (const QString erro = FValidaCodigoFornecedor(conexao, codigo, true); !erro.isEmpty())
            return recusa(erro, "CODFORNEC");
        f.codFornec = codigo;
    }
    if (quer("NOME") && f.texto("NOME").isEmpty())
        return recusa(kMsgNomeFornecedorEmBranco, "NOME");
    if (const QString tipo = f.texto("CODTIPO"); quer("CODTIPO") && !tipo.isEmpty()) {
        const QString t = shell::FZeroEsquerda(tipo, 3);
        if (!cadastros::FTipoFornecedorCadastrado(conexao, t))
            return recusaLimpa(QStringLiteral("Tipo de fornecedor inválido!"), "CODTIPO");
        define("CODTIPO", t);
    }
    if (quer("ENDERECO") && f.texto("ENDERECO").isEmpty())
        return recusa(QStringLiteral("O endereço não pode ficar em branco!"), "ENDERECO");
    if (quer("COMPLEMENTO") && f.texto("COMPLEMENTO").isEmpty())
        return recusa(QStringLiteral("O complemento não pode ficar em branco!"), "COMPLEMENTO");
    if (quer("NUMERO") && f.texto("NUMERO").isEmpty())
        return recusa(QStringLiteral("O número não pode ficar em branco!"), "NUMERO");
    const QString estado = f.texto("ESTADO").toUpper();
    if (quer("ESTADO") || quer("CODCIDADE")) {
        if (estado.isEmpty())
            return recusa(fornecedores::kMsgEstadoEmBranco, "ESTADO");
        if (!cadastros::FEstadoCadastrado(conexao, estado))
            return recusaLimpa(fornecedores::kMsgEstadoNaoCadastrado, "ESTADO");
        define("ESTADO", estado);
    }
    if (quer("CODCIDADE")) {
        if (f.texto("CODCIDADE").isEmpty())
            return recusaLimpa(shell::kMsgCidadeEmBranco, "CODCIDADE");
        const QString cidade = shell::FZeroEsquerda(f.texto("CODCIDADE"), 5);
        if (!cadastros::FCidadeNoEstado(conexao, cidade, estado))
            return recusaLimpa(fornecedores::kMsgCodigoCidadeNaoCadastrado, "CODCIDADE");
        define("CODCIDADE", cidade);
    }

    // Person type and document: the document's length chooses the type when none was.
    QString pessoa = f.texto("PESSOA_FJ").toUpper();
    const QString documento = shell::digitosDocumento(f.texto("CGCCPF"));
    if (pessoa.isEmpty() && documento.size() == 11)
        pessoa = QStringLiteral("F");
    else if (pessoa.isEmpty() && documento.size() == 14)
        pessoa = QStringLiteral("J");
    if (quer("PESSOA_FJ") && pessoa.isEmpty())
        return recusa(QStringLiteral("Tipo de pessoa não pode ficar em branco!"), "PESSOA_FJ");
    if (quer("PESSOA_FJ") && !pessoa.isEmpty() && pessoa != u"F" && pessoa != u"J")
        return recusaLimpa(QStringLiteral("Tipo de pessoa inválido!"), "PESSOA_FJ");
    if (quer("CGCCPF") && ((pessoa == u"F" && !documento.isEmpty() && documento.size() < 11) ||
                           (pessoa == u"J" && !documento.isEmpty() && documento.size() < 14)))
        return recusa(fornecedores::kMsgCnpjCpfIncompleto, "CGCCPF");
    if (documento.size() == 11)
        pessoa = QStringLiteral("F");
    else if (documento.size() == 14)
        pessoa = QStringLiteral("J");
    define("PESSOA_FJ", pessoa);
    define("CGCCPF", documento);
    if (!quer("CGCCPF")) {
    } else if (documento.isEmpty()) {
        if (p.bloqCgcInv)
            return recusa(shell::kMsgCnpjCpfEmBranco, "CGCCPF");
        avisos << QStringLiteral("Atenção: CNPJ/CPF não pode ficar em branco!");
    } else {
        if (!shell::FValidaCpfCnpj(documento, pessoa)) {
            const QString erro = pessoa == u"F" ? shell::kMsgCpfInvalido : shell::kMsgCnpjInvalido;
            if (p.bloqCgcInv)
                return recusa(erro, "CGCCPF", avisos);
            avisos << erro;
        }
        const db::Resultado dup = conexao.consultar(
            QStringLiteral("SELECT CGCCPF FROM FORNECE WHERE CGCCPF = :PCPFCGC AND CODFORNEC <> :PCODFORN"),
            {{QStringLiteral("PCPFCGC"), documento},
             {QStringLiteral("PCODFORN"), inclusao ? QString() : f.codFornec}});
        if (!dup.vazio()) {
            const QString b = p.bloqueiaCpfCgc.trimmed();
            if (b.isEmpty() || b == u"0")
                return recusa(pessoa == u"F" ? QStringLiteral("CPF já informado!")
                                             : fornecedores::kMsgCnpjJaInformado,
                              "CGCCPF", avisos);
            if (b == u"2")
                return recusa(fornecedores::kMsgCnpjJaInformado, "CGCCPF", avisos);
            if (b == u"1")
                avisos << fornecedores::kMsgCnpjJaInformado;
        }
    }

    // State registration of a company.
    const QString ie = f.texto("INSCEST").toUpper();
    if (quer("INSCEST") && pessoa == u"J" && !ie.contains(QLatin1String("ISENTO")) &&
        (so.isEmpty() || !estado.isEmpty())) {
        if (ie.isEmpty()) {
            if (p.bloqIeInv)
                return recusa(fornecedores::kMsgInscricaoEstadualEmBranco, "INSCEST", avisos);
            avisos << QStringLiteral("Atenção: inscrição estadual está em branco!");
        } else if (!estadosInscricao().contains(estado)) {
            return recusa(shell::kMsgEstadoInvalidoFavorVerificar, "ESTADO", avisos);
        } else if (!shell::FValidaInscricaoEstadual(ie, estado)) {
            if (p.bloqIeInv)
                return recusa(shell::kMsgInscricaoInvalidaParaEstado, "INSCEST", avisos);
            avisos << shell::kMsgInscricaoInvalidaParaEstado;
        }
    }

    if (quer("CTCTBRED")) {
        const QString conta = f.texto("CTCTBRED");
        if (conta.isEmpty())
            return recusa(QStringLiteral("Conta contábil não pode ficar em branco!"), "CTCTBRED", avisos);
        if (!digitos(conta))
            return recusa(fornecedores::kMsgContaNaoNumerica, "CTCTBRED", avisos);
        if (conexao
                .consultar(QStringLiteral("SELECT 1 FROM CONTACT WHERE CONTAREDU = :P"),
                           {{QStringLiteral("P"), std::int64_t(conta.toLongLong())}})
                .vazio())
            return recusa(fornecedores::kMsgContaNaoCadastrada, "CTCTBRED", avisos);
        v[QStringLiteral("CTCTBRED")] = std::int64_t(conta.toLongLong());
    }

    // The client has its own look-up when left; Ok asks about a different document.
    if (const QString cliente = f.texto("CODCLIENTE"); so.isEmpty() && !cliente.isEmpty()) {
        const QString c = shell::FZeroEsquerda(cliente, 8);
        const auto lido = clientes::leCliente(conexao, c);
        if (!lido)
            return recusa(shell::kMsgClienteNaoCadastrado, "CODCLIENTE", avisos);
        const QString docCliente = shell::digitosDocumento(lido->documento);
        if (docCliente != documento && outroDocumento != ClienteOutroDocumento::Aceito)
            return recusa(PerguntaClienteOutroDocumento, "CODCLIENTE", avisos);
        define("CODCLIENTE", c);
    }

    if (const QString caixa = QString(f.texto("CONTACX")).remove(QLatin1Char('.'));
        quer("CONTACX") && !caixa.isEmpty()) {
        if (conexao
                .consultar(
                    QStringLiteral("SELECT 1 FROM PCONTAS WHERE CONTACX = :P AND CONTACX LIKE '_______' AND "
                                   "DC = 'D'"),
                    {{QStringLiteral("P"), caixa}})
                .vazio())
            return recusaLimpa(QStringLiteral("Conta caixa inválida!"), "CONTACX", avisos);
        define("CONTACX", caixa);
    }

    // The company class is one digit from 1 to 7; a letter is refused, not an error.
    if (const QString classe = f.texto("TIPOFORNECE"); quer("TIPOFORNECE") && !classe.isEmpty()) {
        const int n = digitos(classe) ? classe.toInt() : -1;
        if (n < 1 || n > 7) {
            shell::Recusa r = recusaLimpa(
                QStringLiteral("O \"tipo de fornecedor\" não pode ser maior que \"7\" e nem menor que "
                               "\"0\". Favor verificar."),
                "TIPOFORNECE", avisos);
            r.tipo = shell::TipoMensagem::Informacao;
            r.titulo = QStringLiteral("Informação");
            return r;
        }
    }
    return aceitaComAvisos(avisos);
}

} // namespace

shell::Recusa FValidaFornecedor(db::Conexao &conexao, const ParametrosFornecedor &p, FornecedorModelo &f,
                                bool inclusao, ClienteOutroDocumento outroDocumento)
{
    return validaFornecedor(conexao, p, f, inclusao, outroDocumento, {});
}

shell::Recusa FValidaCampoFornecedor(db::Conexao &conexao, const ParametrosFornecedor &p, FornecedorModelo &f,
                                     bool inclusao, const QString &campo)
{
    return validaFornecedor(conexao, p, f, inclusao, ClienteOutroDocumento::NaoPerguntado, campo);
}

QString PGravaFornecedor(db::Conexao &conexao, const shell::Sessao &sessao, const ParametrosFornecedor &p,
                         FornecedorModelo &f, const QString &modo)
{
    const bool inclusao = modo == u"I";
    const QString lead =
        inclusao ? QStringLiteral("Atenção: Ocorreu um erro ao fazer a inclusão do fornecedor : \r")
                 : QStringLiteral("Atenção: Ocorreu um erro ao fazer a alteracão no fornecedor : \r");
    const QString empresa = sessao.CodEmpresaAtual;
    // The rules of the form hold for any caller, before anything is written.
    if (inclusao || f.valores.count(QStringLiteral("NOME")))
        shell::exigeNomePreenchido(
            f.texto("NOME").isEmpty() ? QString() : db::paraTexto(f.valores.at(QStringLiteral("NOME"))),
            QStringLiteral("Nome"), kMsgNomeFornecedorEmBranco);
    shell::PConfereTextosGravados(f.valores, {QStringLiteral("OBSERVACAO")},
                                  {{QStringLiteral("NOME"), QStringLiteral("Nome")}});
    {
        auto escritos = f.valores;
        if (!p.comissao)
            escritos.erase(QStringLiteral("COMISSAO"));
        shell::PConfereNumerosGravados(conexao, QStringLiteral("FORNECE"), escritos,
                                       shell::rotulosDoCadastro(descricaoFornecedores()));
    }
    for (const ContatoFornecedor &c : f.contatos)
        for (const auto &[texto, campo] : {std::pair{&c.contato, "Contato"},
                                           {&c.telefone, "Telefone"},
                                           {&c.email, "E-mail"},
                                           {&c.departamento, "Departamento"},
                                           {&c.fax, "Fax"}})
            shell::exigeSemCaractereControle(*texto, QString::fromUtf8(campo));
    const FornecedorModelo original = f;
    try {
        emTransacao(conexao, QString(), [&] {
            auto &v = f.valores;
            if (inclusao)
                v[QStringLiteral("ATIVO")] = QStringLiteral("S");
            else if (db::ehNulo(v[QStringLiteral("ATIVO")]))
                v[QStringLiteral("ATIVO")] = QStringLiteral("S");
            if (!p.comissao)
                v.erase(QStringLiteral("COMISSAO"));
            // Columns are the program's own list; values are bound.
            QStringList cols, pars;
            for (const QString &c : colunasFornecedor())
                if (v.count(c)) {
                    cols << c;
                    pars << QStringLiteral(":P") + c;
                }
            const auto escreve = [&](const QString &codigo) {
                // The code after one another workstation has just taken may leave the range.
                if (inclusao && p.codFornecEmp != u"M" &&
                    (codigo.size() > 6 || (p.codFornecEmp == u"S" && !codigo.startsWith(empresa))))
                    throw shell::ErroNegocio(
                        FMensagemSemCodigoFornecedor(p.codFornecEmp == u"S" ? empresa : QString()));
                auto cmd = conexao.preparar(
                    inclusao
                        ? QStringLiteral("INSERT INTO FORNECE (CODFORNEC, %1) VALUES (:PCODFORNEC, %2)")
                              .arg(cols.join(QStringLiteral(", ")), pars.join(QStringLiteral(", ")))
                        : [&] {
                              QStringList sets;
                              for (int i = 0; i < cols.size(); ++i)
                                  sets << cols[i] + QStringLiteral(" = ") + pars[i];
                              return QStringLiteral("UPDATE FORNECE SET %1 WHERE CODFORNEC = :PCODFORNEC")
                                  .arg(sets.join(QStringLiteral(", ")));
                          }());
                cmd.bind(u"PCODFORNEC", codigo);
                for (const QString &c : cols)
                    cmd.bind(QStringLiteral("P") + c, v.at(c));
                cmd.executar();
            };
            if (inclusao && p.codFornecEmp == u"M")
                escreve(f.codFornec);
            else if (inclusao) {
                f.codFornec = shell::insereComCodigoNovo(
                    [&] { return FProximoCodigoFornecedor(conexao, p, empresa); }, escreve);
                if (p.codFornecEmp == u"S")
                    conexao.executar(
                        QStringLiteral("UPDATE OR INSERT INTO NFORNECE (CODEMPRESA, CODFORNEC) VALUES "
                                       "(:PEmpresa, :PNumero) MATCHING (CODEMPRESA)"),
                        {{QStringLiteral("PEmpresa"), empresa},
                         {QStringLiteral("PNumero"), std::int64_t(f.codFornec.mid(2).toLongLong())}});
            } else
                escreve(f.codFornec);

            const db::ListaParametros chave{{QStringLiteral("PCODFORNEC"), f.codFornec}};
            // Accounts per branch: the list as edited, or the current branch's account alone.
            conexao.executar(QStringLiteral("DELETE FROM COMPFORNECE WHERE CODFORNEC = :PCODFORNEC"), chave);
            std::vector<ContaFilialFornecedor> contas;
            if (f.contas)
                for (const ContaFilialFornecedor &c : *f.contas)
                    if (!c.contaRedu.trimmed().isEmpty())
                        contas.push_back(c);
            if (contas.empty())
                contas.push_back({empresa, f.texto("CTCTBRED")});
            for (const ContaFilialFornecedor &c : contas)
                conexao.executar(
                    QStringLiteral("INSERT INTO COMPFORNECE (CODEMPRESA, CODFORNEC, CONTAREDU) VALUES "
                                   "(:CODEMPRESA, :CODFORNEC, :CONTAREDU)"),
                    {{QStringLiteral("CODEMPRESA"), c.codEmpresa.left(2)},
                     {QStringLiteral("CODFORNEC"), f.codFornec},
                     {QStringLiteral("CONTAREDU"), std::int64_t(c.contaRedu.trimmed().toLongLong())}});
            conexao.executar(QStringLiteral("DELETE FROM FORNECCONTATOS WHERE CODFORNEC = :PCODFORNEC"),
                             chave);
            for (const ContatoFornecedor &c : f.contatos) {
                if (c.contato.trimmed().isEmpty())
                    continue;
                conexao.executar(
                    QStringLiteral("INSERT INTO FORNECCONTATOS (CODFORNEC, CONTATO, TELEFONE, EMAIL, "
                                   "DEPARTAMENTO, FAX) VALUES (:F, :C, :T, :E, :D, :X)"),
                    {{QStringLiteral("F"), f.codFornec},
                     {QStringLiteral("C"), c.contato.trimmed().toUpper()},
                     {QStringLiteral("T"), c.telefone.trimmed()},
                     {QStringLiteral("E"), c.email.trimmed().toLower()},
                     {QStringLiteral("D"), c.departamento.trimmed().toUpper()},
                     {QStringLiteral("X"), c.fax.trimmed()}});
            }
            conexao.executar(QStringLiteral("DELETE FROM LINHASFORNEC WHERE CODFORNEC = :PCODFORNEC"), chave);
            for (int linha : f.linhas)
                conexao.executar(
                    QStringLiteral(
                        "INSERT INTO LINHASFORNEC (CODFORNEC, CODLINHA) VALUES (:PCODFORNEC, :PCodLinha)"),
                    {{QStringLiteral("PCODFORNEC"), f.codFornec},
                     {QStringLiteral("PCodLinha"), std::int64_t(linha)}});
            // The client that is the same party points back to the supplier.
            if (const QString cliente = f.texto("CODCLIENTE"); !cliente.isEmpty())
                clientes::ligaFornecedorAoCliente(conexao, cliente, f.codFornec);
            audita(conexao, sessao, p, f.codFornec, modo);
            integra(conexao, sessao, f, modo);
        });
    } catch (const shell::ErroNegocio &e) {
        // The typed data stays as it was for another try.
        const QString codigo = inclusao && p.codFornecEmp != u"M" ? original.codFornec : f.codFornec;
        f = original;
        f.codFornec = codigo;
        throw shell::ErroNegocio(lead + e.texto());
    }
    if (inclusao)
        f.avisos.push_back({shell::TipoMensagem::Informacao,
                            QStringLiteral("O código do fornecedor ") + f.texto("NOME") +
                                QStringLiteral(" é '") + f.codFornec + QStringLiteral("'."),
                            QStringLiteral("Informação")});
    return f.codFornec;
}

bool FTemMovimento(db::Conexao &conexao, const QString &codFornec)
{
    for (const char *tabela : {"MOVIPAG", "NFENTRC"}) {
        if (!shell::FExisteCampo(conexao, QLatin1String(tabela), QStringLiteral("CODFORNEC")))
            continue;
        if (!conexao
                 .consultar(QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE CODFORNEC = :P")
                                .arg(QLatin1String(tabela)),
                            {{QStringLiteral("P"), codFornec}})
                 .vazio())
            return true;
    }
    return false;
}

void PDesativaFornecedor(db::Conexao &conexao, const shell::Sessao &sessao, const ParametrosFornecedor &p,
                         const QString &codFornec)
{
    emTransacao(
        conexao,
        QStringLiteral("Atenção: Ocorreu um erro ao fazer com que o fornecedor fique desativado : \r"), [&] {
            conexao.executar(QStringLiteral("UPDATE FORNECE SET ATIVO = 'N' WHERE CODFORNEC = :P"),
                             {{QStringLiteral("P"), codFornec}});
            audita(conexao, sessao, p, codFornec, QStringLiteral("D"));
            if (const auto f = FCarregaFornecedor(conexao, codFornec))
                integra(conexao, sessao, *f, QStringLiteral("A"));
        });
}

void PExcluiFornecedor(db::Conexao &conexao, const shell::Sessao &sessao, const ParametrosFornecedor &p,
                       const QString &codFornec)
{
    emTransacao(
        conexao, QStringLiteral("Atenção: Ocorreu um erro ao fazer a exclusão do fornecedor : \r"),
        [&] {
            // The row first, as a client's save linking it locks it: that client is then seen.
            conexao.executar(QStringLiteral("UPDATE FORNECE SET CODFORNEC = CODFORNEC WHERE CODFORNEC = :P"),
                             {{QStringLiteral("P"), codFornec}});
            // Gone, the client would point to whatever supplier comes next under this code.
            if (const QString cliente = clientes::clienteDoFornecedor(conexao, codFornec); !cliente.isEmpty())
                throw ExclusaoRecusada(
                    QStringLiteral("O fornecedor não pode ser excluído, pois está ligado ao cliente ") +
                    cliente + QStringLiteral(" - ") +
                    shell::nomePorCodigo(conexao, shell::pesquisaClientes(), cliente) +
                    QStringLiteral(".\rDesfaça a ligação no cadastro do cliente antes de excluí-lo."));
            audita(conexao, sessao, p, codFornec, QStringLiteral("E"));
            FornecedorModelo f;
            f.codFornec = codFornec;
            integra(conexao, sessao, f, QStringLiteral("E"));
            // The satellites go with it: nothing is left pointing to a supplier that is gone.
            for (const char *tabela : {"COMPFORNECE", "FORNECCONTATOS", "LINHASFORNEC"})
                conexao.executar(
                    QStringLiteral("DELETE FROM %1 WHERE CODFORNEC = :P").arg(QLatin1String(tabela)),
                    {{QStringLiteral("P"), codFornec}});
            conexao.executar(QStringLiteral("DELETE FROM FORNECE WHERE CODFORNEC = :P"),
                             {{QStringLiteral("P"), codFornec}});
        },
        true);
}

std::optional<FornecedorModelo> FCarregaFornecedor(db::Conexao &conexao, const QString &codFornec)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT * FROM FORNECE WHERE CODFORNEC = :PCodFornec"),
                          {{QStringLiteral("PCodFornec"), codFornec}});
    if (r.vazio())
        return std::nullopt;
    FornecedorModelo f;
    f.codFornec = codFornec;
    for (const QString &c : colunasFornecedor())
        if (r.primeira().temColuna(c))
            f.valores[c] = r.primeira().valor(c);
    std::vector<ContaFilialFornecedor> contas;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODEMPRESA, CONTAREDU FROM COMPFORNECE WHERE (CODFORNEC = "
                                          ":PCODFORNEC) ORDER BY CODEMPRESA"),
                           {{QStringLiteral("PCODFORNEC"), codFornec}}))
        contas.push_back({l.texto(u"CODEMPRESA").trimmed(), l.texto(u"CONTAREDU").trimmed()});
    f.contas = contas;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT * FROM FORNECCONTATOS WHERE CODFORNEC = :PCODFORNEC ORDER BY CONTATO"),
             {{QStringLiteral("PCODFORNEC"), codFornec}}))
        f.contatos.push_back({l.texto(u"CONTATO").trimmed(), l.texto(u"TELEFONE").trimmed(),
                              l.texto(u"EMAIL").trimmed(), l.texto(u"DEPARTAMENTO").trimmed(),
                              l.texto(u"FAX").trimmed()});
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODLINHA FROM LINHASFORNEC WHERE CODFORNEC = :P"),
                           {{QStringLiteral("P"), codFornec}}))
        f.linhas.insert(int(l.inteiro(u"CODLINHA")));
    return f;
}

QString FFornecedorVizinho(db::Conexao &conexao, const QString &codFornec, bool proximo, bool porNome,
                           QString &mensagem)
{
    mensagem.clear();
    db::Resultado r;
    if (porNome) {
        const QString n = shell::nomePorCodigo(conexao, shell::pesquisaFornecedores(), codFornec);
        r = conexao.consultar(
            proximo ? QStringLiteral("SELECT FIRST 1 CODFORNEC FROM FORNECE WHERE NOME > :PNome AND "
                                     "CODFORNEC NOT LIKE 'F%' ORDER BY NOME, CODFORNEC")
                    : QStringLiteral("SELECT FIRST 1 CODFORNEC FROM FORNECE WHERE NOME < :PNome AND "
                                     "CODFORNEC NOT LIKE 'F%' ORDER BY NOME DESC, CODFORNEC"),
            {{QStringLiteral("PNome"), n}});
    } else
        r = conexao.consultar(proximo
                                  ? QStringLiteral("SELECT MIN(CODFORNEC) AS CODFORNEC FROM FORNECE WHERE "
                                                   "CODFORNEC > :PCod AND CODFORNEC NOT LIKE 'F%'")
                                  : QStringLiteral("SELECT MAX(CODFORNEC) AS CODFORNEC FROM FORNECE WHERE "
                                                   "CODFORNEC < :PCod AND CODFORNEC NOT LIKE 'F%'"),
                              {{QStringLiteral("PCod"), codFornec}});
    const QString codigo = r.vazio() ? QString() : r.primeira().texto(u"CODFORNEC").trimmed();
    if (codigo.isEmpty())
        mensagem = proximo ? QStringLiteral("Próximo fornecedor não encontrado!!!")
                           : QStringLiteral("Fornecedor anterior não encontrado!!!");
    return codigo;
}

QString FLocalizaPorDocumento(db::Conexao &conexao, const QString &documento, QString &mensagem)
{
    mensagem.clear();
    const QString d = shell::digitosDocumento(documento);
    if (d.isEmpty()) {
        mensagem = shell::kMsgCnpjCpfEmBranco;
        return {};
    }
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 CODFORNEC FROM FORNECE WHERE (CGCCPF = :PCGCCPF) ORDER BY CODFORNEC"),
        {{QStringLiteral("PCGCCPF"), d}});
    if (r.vazio())
        mensagem = fornecedores::kMsgFornecedorNaoCadastrado;
    return r.vazio() ? QString() : r.primeira().texto(u"CODFORNEC").trimmed();
}

QString FLocalizaPorFantasia(db::Conexao &conexao, const QString &fantasia, QString &mensagem)
{
    mensagem.clear();
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 CODFORNEC FROM FORNECE WHERE (NOMEFANTASIA = :PNOMEFANTASIA) ORDER BY CODFORNEC"),
        {{QStringLiteral("PNOMEFANTASIA"), fantasia.trimmed().toUpper()}});
    if (r.vazio())
        mensagem = QStringLiteral("Fornecedor não cadastrado com este nome fantasia!");
    return r.vazio() ? QString() : r.primeira().texto(u"CODFORNEC").trimmed();
}

QString FValidaClienteImportacao(db::Conexao &conexao, const QString &codigo, QString &mensagem)
{
    mensagem.clear();
    const QString c = shell::FZeroEsquerda(codigo.trimmed(), 8);
    if (codigo.trimmed().isEmpty() || !clientes::leCliente(conexao, c)) {
        mensagem = shell::kMsgClienteNaoCadastradoEspaco;
        return {};
    }
    return c;
}

std::map<QString, db::Valor> FImportaCliente(db::Conexao &conexao, const QString &codCliente)
{
    std::map<QString, db::Valor> v;
    const db::Resultado r = clientes::registroCliente(conexao, codCliente);
    if (r.vazio())
        return v;
    const db::Linha &l = r.primeira();
    for (const char *c : {"NOME", "NOMEFANTASIA", "ENDERECO", "BAIRRO", "CEP", "ESTADO", "CODCIDADE", "FONE",
                          "FAX", "CELULAR", "INSCEST", "CONTATO", "HOMEPAGE", "EMAIL"})
        if (l.temColuna(QString::fromLatin1(c)))
            v[QLatin1String(c)] = l.valor(QString::fromLatin1(c));
    v[QStringLiteral("CODCLIENTE")] = codCliente;
    v[QStringLiteral("CGCCPF")] = shell::digitosDocumento(l.texto(u"CGCCPF"));
    // Any person type other than "F", an empty one included, is a company.
    v[QStringLiteral("PESSOA_FJ")] =
        l.texto(u"PESSOA_FJ").trimmed() == u"F" ? QStringLiteral("F") : QStringLiteral("J");
    return v;
}

ResumoHistorico FResumoHistorico(const std::vector<DocumentoHistorico> &documentos)
{
    ResumoHistorico r;
    Decimal maior(0);
    for (const DocumentoHistorico &d : documentos) {
        if (!r.primeiro)
            r.primeiro = d;
        r.ultimo = d;
        r.total += d.valor;
        ++r.quantidade;
        if (d.valor > maior) { // strictly: the first of equal ones stays
            maior = d.valor;
            r.maior = d;
        }
    }
    if (r.quantidade > 0)
        r.media = shell::FArredonda(2, r.total / Decimal(r.quantidade));
    return r;
}

std::vector<OrdemCompra> FOrdensFornecedor(db::Conexao &conexao, const QString &codFornec)
{
    std::vector<OrdemCompra> v;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral(
                 "SELECT OC.NUMEROOC, OC.CODCOMPRADOR, CO.NOME AS NOMECOMPRADOR, OC.DT_EMISSAO, OC.CODPRAZO, "
                 "PZ.DESCRICAO AS DESCPRAZO, OC.FECHADO, OC.AUTORIZADO, "
                 "SUM(OI.QUANTIDADE * (OI.PRECOUNIT - COALESCE(OI.DESCONTO, 0))) + COALESCE(OC.VLRFRETE, 0) "
                 "+ "
                 "COALESCE(OC.ACRESCIMO, 0) - COALESCE(OC.DESCONTOVLR, 0) AS VALOR "
                 "FROM OCCABEC OC LEFT JOIN OCITENS OI ON OI.NUMEROOC = OC.NUMEROOC "
                 "LEFT JOIN COMPRADOR CO ON CO.CODCOMPRADOR = OC.CODCOMPRADOR "
                 "LEFT JOIN CONDPAG PZ ON PZ.CODPRAZO = OC.CODPRAZO WHERE OC.CODFORNEC = :PCodFornec "
                 "GROUP BY OC.NUMEROOC, OC.CODCOMPRADOR, CO.NOME, OC.DT_EMISSAO, OC.CODPRAZO, PZ.DESCRICAO, "
                 "OC.FECHADO, OC.AUTORIZADO, OC.VLRFRETE, OC.ACRESCIMO, OC.DESCONTOVLR "
                 "ORDER BY OC.DT_EMISSAO, OC.NUMEROOC"),
             {{QStringLiteral("PCodFornec"), codFornec}})) {
        OrdemCompra o;
        o.numero = l.texto(u"NUMEROOC").trimmed();
        o.codComprador = l.texto(u"CODCOMPRADOR").trimmed();
        o.nomeComprador = l.texto(u"NOMECOMPRADOR").trimmed();
        o.emissao = l.data(u"DT_EMISSAO");
        o.codPrazo = l.texto(u"CODPRAZO").trimmed();
        o.descPrazo = l.texto(u"DESCPRAZO").trimmed();
        o.fechado = l.texto(u"FECHADO").trimmed();
        o.autorizado = l.texto(u"AUTORIZADO").trimmed();
        if (!l.nulo(u"VALOR"))
            o.valor = l.decimal(u"VALOR");
        v.push_back(o);
    }
    return v;
}

std::vector<DocumentoHistorico> FDocumentosDasOrdens(const std::vector<OrdemCompra> &ordens)
{
    std::vector<DocumentoHistorico> v;
    for (const OrdemCompra &o : ordens)
        v.push_back({o.emissao, o.numero, o.valor.value_or(Decimal(0))});
    return v;
}

std::vector<ItemOrdemCompra> FItensOrdemCompra(db::Conexao &conexao, const QString &numeroOC)
{
    std::vector<ItemOrdemCompra> v;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral(
                 "SELECT OI.CODEMPRESA, OI.CODITEM, PR.DESCRICAO, OI.CODGRADE, OI.DT_ENTREGA, "
                 "OI.QUANTIDADE, OI.PRECOUNIT, OI.DESCONTO, OI.QUANTENTREGUE, OI.ALIQIPI, OI.ALIQICMS "
                 "FROM OCITENS OI LEFT JOIN PRODUTO PR ON PR.CODPROD = OI.CODITEM "
                 "WHERE OI.NUMEROOC = :PNumeroOC ORDER BY OI.CODEMPRESA, OI.CODITEM"),
             {{QStringLiteral("PNumeroOC"), numeroOC}}))
        v.push_back({l.texto(u"CODEMPRESA").trimmed(), l.texto(u"CODITEM").trimmed(),
                     l.texto(u"DESCRICAO").trimmed(), l.texto(u"CODGRADE").trimmed(), l.data(u"DT_ENTREGA"),
                     l.decimal(u"QUANTIDADE"), l.decimal(u"PRECOUNIT"), l.decimal(u"DESCONTO"),
                     l.decimal(u"QUANTENTREGUE"), l.decimal(u"ALIQIPI"), l.decimal(u"ALIQICMS")});
    return v;
}

namespace {

// The columns of a purchase or payables table as "alias.COLUMN", or "NULL AS COLUMN" for one an
// older database lacks; the names are this file's own, never typed.
QString colunasDe(db::Conexao &conexao, const QString &tabela, const QString &alias,
                  std::initializer_list<const char *> colunas)
{
    QStringList itens;
    for (const char *c : colunas) {
        const QString coluna = QLatin1String(c);
        itens << (shell::FExisteCampo(conexao, tabela, coluna) ? alias + u'.' + coluna
                                                               : QStringLiteral("NULL AS ") + coluna);
    }
    return itens.join(QStringLiteral(", "));
}

// A register's description beside a code, read once per code.
class Descricoes
{
public:
    Descricoes(db::Conexao &conexao, const shell::PesquisaCampo &pesquisa)
        : m_conexao(conexao), m_pesquisa(pesquisa)
    {
    }
    QString operator()(const QString &codigo)
    {
        if (codigo.isEmpty())
            return {};
        auto i = m_lidas.find(codigo);
        if (i == m_lidas.end())
            i = m_lidas.emplace(codigo, shell::nomePorCodigo(m_conexao, m_pesquisa, codigo).trimmed()).first;
        return i->second;
    }

private:
    db::Conexao &m_conexao;
    const shell::PesquisaCampo &m_pesquisa;
    std::map<QString, QString> m_lidas;
};

Decimal decimalOuZero(const db::Linha &l, const char16_t *coluna)
{
    return l.nulo(coluna) ? Decimal(0) : l.decimal(coluna);
}

} // namespace

std::vector<TituloAberto> FTitulosAbertos(db::Conexao &conexao, const QString &codFornec)
{
    std::vector<TituloAberto> v;
    Descricoes tipos(conexao, cadastros::pesquisaTiposDocumento());
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODEMPRESA, TIPODOCTO, CODDOCTO, DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, "
                            "VALORDESC, VALORPAGO, JUROSMULTA, SITUACAO, HISTORICO FROM DOCUPAG "
                            "WHERE COALESCE(SITUACAO, '') <> '2' AND CODFORNEC = :PCodFornec "
                            "ORDER BY DT_VENCIMENTO, CODDOCTO, TIPODOCTO"),
             {{QStringLiteral("PCodFornec"), codFornec}})) {
        TituloAberto t;
        t.empresa = l.texto(u"CODEMPRESA").trimmed();
        t.tipoDocto = l.texto(u"TIPODOCTO").trimmed();
        t.descTipo = tipos(t.tipoDocto);
        t.codDocto = l.texto(u"CODDOCTO").trimmed();
        t.emissao = l.data(u"DT_EMISSAO");
        t.vencimento = l.data(u"DT_VENCIMENTO");
        t.valorDocto = decimalOuZero(l, u"VALORDOCTO");
        t.valorDesc = decimalOuZero(l, u"VALORDESC");
        t.valorPago = decimalOuZero(l, u"VALORPAGO");
        t.jurosMulta = decimalOuZero(l, u"JUROSMULTA");
        t.valor = t.valorDocto - t.valorDesc - t.valorPago;
        t.situacao =
            shell::FDescSituacaoTitulo(QStringLiteral("R"), l.texto(u"SITUACAO").trimmed()).trimmed();
        t.historico = l.texto(u"HISTORICO").trimmed();
        v.push_back(t);
    }
    return v;
}

std::vector<MovimentoPagar> FMovimentosPagar(db::Conexao &conexao, const QString &codFornec)
{
    std::vector<MovimentoPagar> v;
    Descricoes tipos(conexao, cadastros::pesquisaTiposDocumento());
    const QString sql =
        QStringLiteral("SELECT %1 FROM MOVIPAG MP WHERE MP.CODFORNEC = :PCodFornec")
            .arg(colunasDe(conexao, QStringLiteral("MOVIPAG"), QStringLiteral("MP"),
                           {"CODEMPRESA", "TIPODOCTO", "CODDOCTO", "NUMORD", "TIPOMOV", "DT_MOVIMENTO",
                            "DT_VENCIMENTO", "VALORDESC", "VALORMOV", "JUROSMULTA", "OBSERVACAO"}));
    for (const db::Linha &l : conexao.consultar(sql, {{QStringLiteral("PCodFornec"), codFornec}})) {
        MovimentoPagar m;
        m.empresa = l.texto(u"CODEMPRESA").trimmed();
        m.tipoDocto = l.texto(u"TIPODOCTO").trimmed();
        m.descTipo = tipos(m.tipoDocto);
        m.codDocto = l.texto(u"CODDOCTO").trimmed();
        m.numOrd = l.texto(u"NUMORD").trimmed();
        m.tipoMov = shell::FDescTipoMovPag(l.texto(u"TIPOMOV").trimmed()).trimmed();
        m.movimento = l.data(u"DT_MOVIMENTO");
        m.vencimento = l.data(u"DT_VENCIMENTO");
        m.valorDesc = decimalOuZero(l, u"VALORDESC");
        m.valorMov = decimalOuZero(l, u"VALORMOV");
        m.jurosMulta = decimalOuZero(l, u"JUROSMULTA");
        m.observacao = l.texto(u"OBSERVACAO").trimmed();
        v.push_back(m);
    }
    return v;
}

std::vector<NotaEntrada> FNotasEntradaFornecedor(db::Conexao &conexao, const QString &codFornec)
{
    std::vector<NotaEntrada> v;
    if (!shell::FExisteTabela(conexao, QStringLiteral("NFENTRC")))
        return v;
    Descricoes operacoes(conexao, cadastros::pesquisaOperacoes());
    Descricoes prazos(conexao, cadastros::pesquisaCondicoes());
    const QString sql =
        QStringLiteral("SELECT %1 FROM NFENTRC NE WHERE NE.CODFORNEC = :PCodFornec ORDER BY NE.DT_EMISSAO, "
                       "NE.NUMERONF")
            .arg(colunasDe(conexao, QStringLiteral("NFENTRC"), QStringLiteral("NE"),
                           {"CODEMPRESA", "NUMERONF", "DT_EMISSAO", "DT_ENTRADA", "CODOPER", "NUMEROOC",
                            "NOP", "TOTALNF", "DESCPERC", "TOTALIPI", "ENCARGOS", "FRETENF", "FRETECONHEC",
                            "TOTALICM", "ICMSUBSTIT", "CODPRAZO"}));
    for (const db::Linha &l : conexao.consultar(sql, {{QStringLiteral("PCodFornec"), codFornec}})) {
        NotaEntrada n;
        n.empresa = l.texto(u"CODEMPRESA").trimmed();
        n.numero = l.texto(u"NUMERONF").trimmed();
        n.emissao = l.data(u"DT_EMISSAO");
        n.entrada = l.data(u"DT_ENTRADA");
        n.codOper = l.texto(u"CODOPER").trimmed();
        n.operacao = operacoes(n.codOper);
        n.numeroOC = l.texto(u"NUMEROOC").trimmed();
        n.nop = l.texto(u"NOP").trimmed();
        n.codPrazo = l.texto(u"CODPRAZO").trimmed();
        n.prazo = prazos(n.codPrazo);
        n.totalNF = decimalOuZero(l, u"TOTALNF");
        n.descPerc = decimalOuZero(l, u"DESCPERC");
        n.totalIpi = decimalOuZero(l, u"TOTALIPI");
        n.encargos = decimalOuZero(l, u"ENCARGOS");
        n.freteNF = decimalOuZero(l, u"FRETENF");
        n.freteConhec = decimalOuZero(l, u"FRETECONHEC");
        n.totalIcm = decimalOuZero(l, u"TOTALICM");
        n.icmSubstit = decimalOuZero(l, u"ICMSUBSTIT");
        v.push_back(n);
    }
    return v;
}

std::vector<DocumentoHistorico> FDocumentosDasNotas(const std::vector<NotaEntrada> &notas)
{
    std::vector<DocumentoHistorico> v;
    for (const NotaEntrada &n : notas)
        v.push_back({n.emissao, n.numero, n.totalNF});
    return v;
}

std::vector<ItemNotaEntrada> FItensNotaEntrada(db::Conexao &conexao, const QString &empresa,
                                               const QString &numeroNF, const QString &codFornec)
{
    std::vector<ItemNotaEntrada> v;
    if (!shell::FExisteTabela(conexao, QStringLiteral("NFENTRI")))
        return v;
    const QString sql =
        QStringLiteral("SELECT %1, PR.DESCRICAO FROM NFENTRI NI LEFT JOIN PRODUTO PR ON PR.CODPROD = "
                       "NI.CODPROD WHERE NI.CODEMPRESA = :PCodEmpresa AND NI.NUMERONF = :PNumeroNF AND "
                       "NI.CODFORNEC = :PCodFornec")
            .arg(colunasDe(conexao, QStringLiteral("NFENTRI"), QStringLiteral("NI"),
                           {"CODPROD", "CODGRADE", "CFOP", "QUANTIDADE", "PRECONF", "DESCVLR", "ALIQIPI",
                            "ALIQICM", "BASEICM"}));
    for (const db::Linha &l : conexao.consultar(sql, {{QStringLiteral("PCodEmpresa"), empresa},
                                                      {QStringLiteral("PNumeroNF"), numeroNF},
                                                      {QStringLiteral("PCodFornec"), codFornec}}))
        v.push_back({l.texto(u"CODPROD").trimmed(), l.texto(u"CODGRADE").trimmed(),
                     l.texto(u"DESCRICAO").trimmed(), l.texto(u"CFOP").trimmed(),
                     decimalOuZero(l, u"QUANTIDADE"), decimalOuZero(l, u"PRECONF"),
                     decimalOuZero(l, u"DESCVLR"), decimalOuZero(l, u"ALIQIPI"), decimalOuZero(l, u"ALIQICM"),
                     decimalOuZero(l, u"BASEICM")});
    return v;
}

PesquisaFornecedor FPesquisaFornecedores(db::Conexao &conexao, CampoPesquisaFornecedor campo,
                                         const QString &texto, bool contendo)
{
    static const QStringList padrao = {
        QStringLiteral("CODFORNEC"), QStringLiteral("NOME"),      QStringLiteral("NOMEFANTASIA"),
        QStringLiteral("CGCCPF"),    QStringLiteral("FONE"),      QStringLiteral("ENDERECO"),
        QStringLiteral("BAIRRO"),    QStringLiteral("CODCIDADE"), QStringLiteral("ESTADO")};
    PesquisaFornecedor p;
    const auto conf = shell::FAbreConfPesquisa(conexao, QStringLiteral("FORNECE"));
    if (conf && conf->decimais > 0)
        p.decimais = conf->decimais;
    // Only the table's own columns reach the query; the grid opens a supplier by its code.
    const QStringList existentes = shell::FCamposFontePesquisa(conexao, QStringLiteral("FORNECE"));
    for (const QString &c : conf && !conf->campos.isEmpty() ? conf->campos : padrao)
        if (existentes.contains(c) && !p.colunas.contains(c))
            p.colunas << c;
    p.colunas.removeAll(QStringLiteral("CODFORNEC"));
    p.colunas.prepend(QStringLiteral("CODFORNEC"));
    const QString coluna =
        campo == CampoPesquisaFornecedor::Fantasia ? QStringLiteral("NOMEFANTASIA") : QStringLiteral("NOME");
    const QString valor = (contendo ? QStringLiteral("%") : QString()) + texto.trimmed().toUpper() + u'%';
    p.linhas =
        conexao.consultar(QStringLiteral("SELECT %1 FROM FORNECE WHERE UPPER(%2) LIKE :PNOME ORDER BY NOME")
                              .arg(p.colunas.join(QStringLiteral(", ")), coluna),
                          {{QStringLiteral("PNOME"), valor}});
    return p;
}

} // namespace fornecedores

namespace fornecedores {

namespace {

using namespace cadastros::campos;
using shell::CampoCadastro;
using shell::TipoCampo;

// The lists beside the codes show the description and then the code (the account's number for the
// chart of accounts).
const shell::PesquisaCampo &pesquisaTipos()
{
    static const shell::PesquisaCampo p{.tabela = QStringLiteral("TIPOFOR"),
                                        .campoChave = QStringLiteral("CODTIPO"),
                                        .campoDescricao = QStringLiteral("DESCTIPO"),
                                        .colunaLista = QStringLiteral("CODTIPO")};
    return p;
}

const shell::PesquisaCampo &pesquisaCidadesDoEstado()
{
    static const shell::PesquisaCampo p{.tabela = QStringLiteral("CIDADES"),
                                        .campoChave = QStringLiteral("CODCIDADE"),
                                        .campoDescricao = QStringLiteral("CIDADE"),
                                        .colunaLista = QStringLiteral("CODCIDADE")};
    return p;
}

// A supplier's account is an analytic one of the liabilities or the expenses.
const shell::PesquisaCampo &pesquisaContasContabeis()
{
    static const shell::PesquisaCampo p{
        .tabela = QStringLiteral("CONTACT"),
        .campoChave = QStringLiteral("CONTAREDU"),
        .campoDescricao = QStringLiteral("DESCRICAO"),
        .ordem = QStringLiteral("DESCRICAO"),
        .colunaLista = QStringLiteral("CONTAANAL"),
        .filtroLista = {{QStringLiteral("ANALSINT"), {QStringLiteral("A")}},
                        {QStringLiteral("CONTAANAL"), {QStringLiteral("2%"), QStringLiteral("3%")}}}};
    return p;
}

// Only the debit accounts of seven digits.
const shell::PesquisaCampo &pesquisaContasCaixa()
{
    static const shell::PesquisaCampo p{
        .tabela = QStringLiteral("PCONTAS"),
        .campoChave = QStringLiteral("CONTACX"),
        .campoDescricao = QStringLiteral("DESCRICAO"),
        .colunaLista = QStringLiteral("CONTACX"),
        .filtroLista = {{QStringLiteral("CONTACX"), {QStringLiteral("_______")}},
                        {QStringLiteral("DC"), {QStringLiteral("D")}}}};
    return p;
}

const shell::ListaCadastro &listaFornecedores()
{
    using shell::ColunaLista;
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Listagem de Fornecedores"),
        .largura = 159,
        .colunas =
            {ColunaLista{
                 .campo = QStringLiteral("CODFORNEC"), .coluna = 0, .titulo = QStringLiteral("Codigo")},
             {.campo = QStringLiteral("NOME"), .coluna = 8, .titulo = QStringLiteral("Nome"), .tamanho = 40},
             {.campo = QStringLiteral("CGCCPF"), .coluna = 50, .titulo = QStringLiteral("CNPJ/CPF")},
             {.campo = QStringLiteral("FONE"), .coluna = 66, .titulo = QStringLiteral("Fone")},
             {.campo = QStringLiteral("ENDERECO"),
              .coluna = 88,
              .titulo = QStringLiteral("Endereco"),
              .tamanho = 40},
             {.campo = QStringLiteral("ESTADO"), .coluna = 130, .titulo = QStringLiteral("UF")},
             {.campo = QStringLiteral("CODCIDADE"),
              .coluna = 134,
              .titulo = QStringLiteral("Cidade"),
              .pesquisa = &pesquisaCidades()}},
        .ordem = {QStringLiteral("NOME")},
    };
    return l;
}

CampoCadastro aoLado(CampoCadastro c, const shell::PesquisaCampo &p)
{
    c.pesquisa = &p;
    c.listaAoLado = true;
    return c;
}

// A code typed or picked by its caption in the list beside it.
CampoCadastro escolhido(CampoCadastro c, QStringList valores, QStringList legendas, const QString &mensagem)
{
    c.valores = std::move(valores);
    c.legendas = std::move(legendas);
    c.mensagemValores = mensagem;
    c.listaAoLado = true;
    return c;
}

// The field's own check of Ok when it is left with Enter; "Insc. Mun." runs the inscription's.
shell::VerificacaoComContexto noContexto(const char *campo)
{
    return [campo](shell::ContextoVerificacao &x, const QString &) {
        auto *ctx = dynamic_cast<ContextoFornecedor *>(&x);
        if (!ctx)
            return shell::VerificacaoNoContexto{};
        FornecedorModelo f = ctx->modelo;
        const QString c = QLatin1String(campo);
        shell::VerificacaoNoContexto v{
            FValidaCampoFornecedor(ctx->conexao, ctx->parametros, f, ctx->inclusao,
                                   c == u"INSCMUNICIPAL" ? QStringLiteral("INSCEST") : c)};
        if (v.recusa.aceita() && (c == u"CODTIPO" || c == u"CODCIDADE"))
            v.valor = f.texto(campo);
        return v;
    };
}

CampoCadastro verificado(CampoCadastro c)
{
    static const std::vector<QByteArray> nomes = {"CODTIPO", "ESTADO",        "CODCIDADE", "CGCCPF",
                                                  "INSCEST", "INSCMUNICIPAL", "PESSOA_FJ", "CTCTBRED",
                                                  "CONTACX", "TIPOFORNECE"};
    for (const QByteArray &n : nomes)
        if (c.campo == QLatin1String(n))
            c.verificaNoContexto = noContexto(n.constData());
    return c;
}

std::vector<CampoCadastro> camposFornecedor()
{
    CampoCadastro classe = escolhido(
        cadastros::campos::digitos(texto("TIPOFORNECE", 1, "Nat. Jurídica")),
        {"", "1", "2", "3", "4", "5", "6", "7"},
        {"", "1 - ME", "2 - EPP", "3 - MPR", "4 - PRPP", "5 - PR", "6 - OUTROS", "7 - LTDA"},
        QStringLiteral("O \"tipo de fornecedor\" não pode ser maior que \"7\" e nem menor que \"0\". Favor "
                       "verificar."));
    CampoCadastro conta =
        aoLado(tipo(TipoCampo::Inteiro, "CTCTBRED", "C. Contábil"), pesquisaContasContabeis());
    conta.largura = 7;
    conta.obrigatorio = true;
    conta.mensagemBranco = QStringLiteral("Conta contábil não pode ficar em branco!");
    CampoCadastro cidade = exigido(aoLado(texto("CODCIDADE", 5, "Cidade"), pesquisaCidadesDoEstado()),
                                   shell::kMsgCidadeEmBranco);
    cidade.listaPor = QStringLiteral("ESTADO"); // the cities of the state typed
    // In the order the checks of Ok go through them.
    std::vector<CampoCadastro> campos = {
        exigido(maiusculo(texto("NOME", 50, "Nome")), "O nome do fornecedor não pode ficar em branco!"),
        lado(listado(tipo(TipoCampo::Texto, "ATIVO", "Situação"), {"S", "N"}, {"Ativo", "Desativado"})),
        maiusculo(texto("NOMEFANTASIA", 40, "Nome Fantasia")),
        lado(aoLado(texto("CODTIPO", 3, "Tipo"), pesquisaTipos())),
        exigido(maiusculo(texto("ENDERECO", 50, "Logradouro")), "O endereço não pode ficar em branco!"),
        lado(exigido(maiusculo(texto("COMPLEMENTO", 40, "Compl.")),
                     "O complemento não pode ficar em branco!")),
        lado(exigido(maiusculo(texto("NUMERO", 10, "Nº")), "O número não pode ficar em branco!")),
        maiusculo(texto("BAIRRO", 30, "Bairro")),
        lado(exigido(maiusculo(texto("ESTADO", 2, "Estado")), fornecedores::kMsgEstadoEmBranco)),
        lado(cidade),
        lado(tipo(TipoCampo::Cep, "CEP", "Cep")),
        texto("FONE", 20, "Fone"),
        lado(texto("FAX", 20, "Fax")),
        lado(texto("CELULAR", 15, "Celular")),
        // The document before its person type: one typed whole chooses the type.
        tipo(TipoCampo::Documento, "CGCCPF", "CNPJ/CPF"),
        lado(maiusculo(texto("INSCEST", 15, "Insc. Est."))),
        lado(maiusculo(texto("INSCMUNICIPAL", 15, "Insc. Mun."))),
        lado(escolhido(maiusculo(texto("PESSOA_FJ", 1, "Tp Pessoa")), {"", "F", "J"},
                       {"", "Física", "Jurídica"}, QStringLiteral("Tipo de pessoa inválido!"))),
        maiusculo(texto("CONTATO", 20, "Contato")),
        lado(texto("HOMEPAGE", 30, "Home Page")),
        lado(texto("EMAIL", 60, "E-Mail")),
        conta,
        lado(pesquisa("CODCLIENTE", 8, "Cliente", pesquisaClientes())),
        aoLado(cadastros::campos::digitos(texto("CONTACX", 7, "C. Caixa")), pesquisaContasCaixa()),
        lado(classe),
        lado(tipo(TipoCampo::Valor, "COMISSAO", "Comissão %")),
        maiusculo(texto("CAMPOLIVRE1", 20, "Campo livre 1")),
        lado(maiusculo(texto("CAMPOLIVRE2", 20, "Campo livre 2"))),
    };
    for (CampoCadastro &c : campos)
        c = verificado(std::move(c));
    return campos;
}

// The "+" beside a code that opens its register for a new row (F2 in the code, but the client's).
shell::BotaoCadastro inclui(const char *nome, const char *dica, const char *campo)
{
    return {.nome = QLatin1String(nome),
            .legenda = QStringLiteral("+"),
            .dica = QString::fromUtf8(dica),
            .aoLadoDe = QLatin1String(campo)};
}

// F5 while a mode waits for the supplier: its CNPJ/CPF, then its trade name, then the code again.
std::vector<shell::OutraChave> outrasChavesFornecedor()
{
    const auto achado = [](const QString &codigo, const QString &mensagem, const char *campo) {
        shell::ChaveEncontrada e;
        e.chave = codigo;
        if (codigo.isEmpty()) {
            e.texto = mensagem;
            e.titulo = QStringLiteral("Alerta");
            e.tipo = shell::TipoMensagem::Aviso;
            e.campo = QLatin1String(campo);
            e.limpaCampo = true;
        }
        return e;
    };
    auto porDocumento = [achado](db::Conexao &c, const QString &valor) {
        QString mensagem;
        const QString codigo = FLocalizaPorDocumento(c, valor, mensagem);
        return achado(codigo, mensagem, "CGCCPF");
    };
    auto porFantasia = [achado](db::Conexao &c, const QString &valor) {
        QString mensagem;
        const QString codigo = FLocalizaPorFantasia(c, valor, mensagem);
        return achado(codigo, mensagem, "NOMEFANTASIA");
    };
    return {{.campo = QStringLiteral("CGCCPF"),
             .dica = QStringLiteral("Para procurar pelo Nome Fantasia aperte F5"),
             .localiza = porDocumento},
            {.campo = QStringLiteral("NOMEFANTASIA"),
             .dica = QStringLiteral("Para procurar pelo Código aperte F5"),
             .localiza = porFantasia}};
}

} // namespace

const shell::DescricaoCadastro &descricaoFornecedores()
{
    static const shell::DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdForne"),
        .titulo = QStringLiteral("Cadastro de Fornecedores"),
        .tabela = QStringLiteral("FORNECE"),
        .entidade = QStringLiteral("Fornecedor;o"),
        .chave = codigo("CODFORNEC", 6, "Código"),
        .chaveDigitada = false,
        .campos = camposFornecedor(),
        .mensagens = {.chaveEmBranco = QStringLiteral("Código do fornecedor não pode ficar em branco!"),
                      .chaveJaCadastrada = shell::kMsgCodigoJaCadastrado,
                      .chaveNaoCadastrada = fornecedores::kMsgFornecedorNaoCadastrado,
                      .tabelaVazia = QStringLiteral("Não existe nenhum fornecedor cadastrado!"),
                      .confirmaExclusao = QStringLiteral("Confirma a exclusão deste fornecedor?")},
        .lista = &listaFornecedores(),
        .ordemPesquisa = QStringLiteral("NOME"),
        .buscaPesquisa = shell::DescricaoCadastro::BuscaPesquisa::ComecaCom,
        .navegacaoCircular = false,
        .propoeCodigo = true,
        .botoes = {inclui("BtIncluiTipo", "Inclui Tipo de Fornecedor", "CODTIPO"),
                   inclui("BtIncluiCidade", "Inclui cidade", "CODCIDADE"),
                   inclui("BtIncluiConta", "Inclui Conta Contábil", "CTCTBRED"),
                   inclui("BtIncluiCaixa", "Inclui Conta Caixa", "CONTACX"),
                   inclui("BtIncluiClientes", "Inclui Clientes", "CODCLIENTE")},
        // Pesquisa: the name or trade name typed above the grid, its columns those CONFPESQUISA keeps.
        .linhaPesquisa = true,
        .tiposPesquisa = ItensPesquisaFornecedor,
        .outrasChaves = outrasChavesFornecedor(),
        .dicaChave = QStringLiteral("Para procurar pelo CNPJ/CPF aperte F5"),
        .teclaOutraChave = 5,
        .outraChaveNoModo = true,
    };
    return d;
}

} // namespace fornecedores
