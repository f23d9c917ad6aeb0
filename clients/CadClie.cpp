#include "clients/CadClie.h"

#include "clients/CamposCodificados.h"
#include "clients/Cliente.h"
#include "clients/DescricaoCliente.h"
#include "clients/Verificacoes.h"
#include "shell/cadastro/ConfPesquisa.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"

#include <QRegularExpression>

namespace clientes {

namespace {

const QString ClienteAvulso = QStringLiteral("00000000");

bool existe(db::Conexao &c, const QString &sql, db::ListaParametros p)
{
    return !c.consultar(sql, p).vazio();
}

QString data(const db::Linha &l, QStringView coluna)
{
    const QDate d = l.data(coluna);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

bool PGaranteClienteAvulso(db::Conexao &conexao)
{
    if (existe(conexao, QStringLiteral("SELECT 1 FROM CLIENTE WHERE CODCLIENTE = :PCOD"),
               {{QStringLiteral("PCOD"), ClienteAvulso}}))
        return false;
    try {
        conexao.executar(
            QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, ENDERECO, BAIRRO, ESTADO, "
                           "PESSOA_FJ) VALUES (:PCOD, :PNOME, :PNOME, :PEND, :PBAIRRO, :PUF, :PPESSOA)"),
            {{QStringLiteral("PCOD"), ClienteAvulso},
             {QStringLiteral("PNOME"), QStringLiteral("CLIENTE AVULSO")},
             {QStringLiteral("PEND"), QStringLiteral("RUA")},
             {QStringLiteral("PBAIRRO"), QStringLiteral("BAIRRO")},
             {QStringLiteral("PUF"), QStringLiteral("MG")},
             {QStringLiteral("PPESSOA"), QStringLiteral("F")}});
    } catch (const db::ErroChaveDuplicada &) {
        return false; // another workstation made it first
    }
    return true;
}

bool FUsuarioGerente(db::Conexao &conexao, const QString &usuario)
{
    const QString u = usuario.trimmed().toUpper();
    if (u == u"ADMIN" || u == u"MESTRE")
        return true;
    return existe(
        conexao,
        QStringLiteral("SELECT 1 FROM CADUSUA WHERE USUARIO = :PUSUARIO AND GERENTE = 'S' AND ALFA = :PALFA"),
        {{QStringLiteral("PUSUARIO"), usuario.trimmed()},
         {QStringLiteral("PALFA"), QString::fromLatin1(shell::MarcaAcessoTotal)}});
}

bool FAutorizaLimCli(db::Conexao &conexao, const QString &usuario)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT AUTORIZALIMCLI FROM CADUSUA WHERE USUARIO = :PUSUARIO"),
                          {{QStringLiteral("PUSUARIO"), usuario.trimmed()}});
    return !r.vazio() && r.primeira().texto(u"AUTORIZALIMCLI").trimmed() == u"S";
}

QDate FValidadeProposta(const QDate &dataMov, int dias)
{
    return dias > 0 && dataMov.isValid() ? dataMov.addDays(dias) : QDate();
}

ConfiguracaoCadClie FConfiguracaoCadClie(db::Conexao &conexao, const shell::Sessao &sessao,
                                         const QString &nivel)
{
    ConfiguracaoCadClie c;
    c.nivel = nivel;
    c.bloqAltCliNivel2 = shell::FOpcoesMaquina(descricaoCliente(), [&](const QString &v) {
                             return sessao.variante(v);
                         }).negado(QStringLiteral("2"), shell::Botao::Alterar);
    c.codigoDigitado = FValorParametro(conexao, "PARACAD", "CODCLIENTEEMP") == u"M";
    c.validadeCadastro = FValorParametro(conexao, "PARATLM", "VALIDADECADASTRO").toInt();
    c.dataMov = sessao.dataMovimento();
    c.bloqueiaNovoCliente = FValorParametro(conexao, "PARACAD", "BLOQCLIAOCADASTRAR") == u"S";
    c.podeDesativar = FUsuarioGerente(conexao, sessao.UsuarioAtual);
    c.exibeFichaCadastral = FValorParametro(conexao, "PARATLM", "EXIBEFICHACADASTRALCLIENTE") == u"S";
    const bool oftalmologicos = FValorParametro(conexao, "PARACAD", "DADOSOFTALMOLOGICOSCLI") == u"S";
    const QString gravar = FValorParametro(conexao, "PARACAD", "GRAVARRECEITAS");
    c.receitasVisivel = oftalmologicos && gravar == u"P";
    c.consultasNoCadastro = oftalmologicos && gravar == u"C";
    return c;
}

bool FClienteTemMovimentos(db::Conexao &conexao, const QString &codCliente)
{
    const QString cod = shell::FZeroEsquerda(codCliente.trimmed(), 8);
    const bool temPedidos = shell::FExisteTabela(conexao, QStringLiteral("PEDIDOC"));
    for (const db::Linha &f : conexao.consultar(QStringLiteral("SELECT CODEMPRESA FROM FILIAIS"))) {
        const QString empresa = shell::FZeroEsquerda(f.texto(u"CODEMPRESA").trimmed(), 2);
        if (temPedidos &&
            existe(conexao,
                   QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOC WHERE CODEMPRESA = :PCODEMPRESA AND "
                                  "CODCLIENTE = :PCODCLIENTE"),
                   {{QStringLiteral("PCODEMPRESA"), empresa}, {QStringLiteral("PCODCLIENTE"), cod}}))
            return true;
        if (existe(conexao,
                   QStringLiteral("SELECT FIRST 1 1 FROM MOVIREC WHERE CODEMPRESA = :PCODEMPRESA AND "
                                  "CODCLIENTE = :PCODCLIENTE"),
                   {{QStringLiteral("PCODEMPRESA"), empresa}, {QStringLiteral("PCODCLIENTE"), cod}}))
            return true;
    }
    return false;
}

ResultadoExclusao PExcluiCliente(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codCliente,
                                 ExclusaoCliente confirmada)
{
    const QString cod = shell::FZeroEsquerda(codCliente.trimmed(), 8);
    const db::ListaParametros chave = {{QStringLiteral("PCODCLIENTE"), cod}};
    if (confirmada == ExclusaoCliente::Desativacao) {
        db::Transacao t(conexao);
        try {
            conexao.executar(QStringLiteral("UPDATE CLIENTE SET ATIVO = 'N' WHERE CODCLIENTE = :PCODCLIENTE"),
                             chave);
            PGravaMvIntegCliente(conexao, sessao, cod, QStringLiteral("A"));
            shell::PGravaMovLogDbx(conexao, sessao, QStringLiteral("Cliente"), cod, QStringLiteral("D"),
                                   QStringLiteral("Desativou"));
            t.confirmar();
        } catch (const std::exception &e) {
            t.desfazer();
            throw shell::ErroNegocio(QStringLiteral("Ocorreu um erro durante a alteração do cliente:\r") +
                                     QString::fromUtf8(e.what()));
        }
        return ResultadoExclusao::Desativado;
    }
    // Moved since the clerk was asked: the deletion he agreed to would take its movements' client.
    if (FClienteTemMovimentos(conexao, cod))
        throw shell::ErroNegocio(
            QStringLiteral("Ocorreu um erro durante a exclusão do cliente:\r") +
            QStringLiteral("Cliente possui movimentos, não podendo assim ser excluído!"));
    db::Transacao t(conexao);
    try {
        // The integration row carries the record, so it is written before the row goes.
        PGravaMvIntegCliente(conexao, sessao, cod, QStringLiteral("E"));
        shell::PGravaMovLogDbx(conexao, sessao, QStringLiteral("Cliente"), cod, QStringLiteral("E"),
                               QString());
        conexao.executar(QStringLiteral("DELETE FROM CLIENTECONTATOS WHERE CODCLIENTE = :PCODCLIENTE"),
                         chave);
        conexao.executar(QStringLiteral("DELETE FROM COMPCLIE WHERE CODCLIENTE = :PCODCLIENTE"), chave);
        conexao.executar(QStringLiteral("DELETE FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"), chave);
        t.confirmar();
    } catch (const std::exception &e) {
        t.desfazer();
        throw shell::ErroNegocio(QStringLiteral("Ocorreu um erro durante a exclusão do cliente:\r") +
                                 QString::fromUtf8(e.what()));
    }
    return ResultadoExclusao::Excluido;
}

QString FTextoSituacao(const QString &ativo, const QString &cliBloqueado)
{
    const bool desativado = ativo.trimmed() == u"N";
    const bool bloqueado = cliBloqueado.trimmed() == u"S";
    if (desativado && bloqueado)
        return QStringLiteral("(Bloq./Desat.)");
    if (desativado)
        return QStringLiteral("(Desativado)");
    if (bloqueado)
        return QStringLiteral("(Bloqueado)");
    return {};
}

std::optional<VisaoCliente> FMostraDados(db::Conexao &conexao, const shell::Sessao &sessao,
                                         const QString &codCliente)
{
    const QString cod = shell::FZeroEsquerda(codCliente.trimmed(), 8);
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :PCOD"), {{QStringLiteral("PCOD"), cod}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    VisaoCliente v;
    v.codigo = cod;
    auto texto = [&](QStringView coluna) {
        return l.temColuna(coluna) ? l.texto(coluna).trimmed() : QString();
    };
    v.situacao = FTextoSituacao(texto(u"ATIVO"), texto(u"CLIBLOQUEADO"));
    v.bloqueado = texto(u"CLIBLOQUEADO") == u"S";
    v.desativado = texto(u"ATIVO") == u"N";
    v.malaDireta = texto(u"MALADIRETAELETR") != u"N";
    // Plain texts, by the form's control names.
    const std::pair<const char *, const char16_t *> simples[] = {
        {"Nome", u"NOME"},
        {"NomeFantasia", u"NOMEFANTASIA"},
        {"Endereco", u"ENDERECO"},
        {"Bairro", u"BAIRRO"},
        {"Estado", u"ESTADO"},
        {"CodCidade", u"CODCIDADE"},
        {"Cep", u"CEP"},
        {"Fone", u"FONE"},
        {"Fax", u"FAX"},
        {"PrefixCelular", u"PREFIXCELULAR"},
        {"Celular", u"CELULAR"},
        {"Contato", u"CONTATO"},
        {"CodTipoPes", u"PESSOA_FJ"},
        {"InscEst", u"INSCEST"},
        {"InscMunicipal", u"INSCMUNICIPAL"},
        {"EMail", u"EMAIL"},
        {"HomePage", u"HOMEPAGE"},
        {"CodFornec", u"CODFORNEC"},
        {"Observacao", u"OBSERVACAO"},
        {"EnderecoCob", u"ENDERECOCOB"},
        {"BairroCob", u"BAIRROCOB"},
        {"EstadoCob", u"ESTADOCOB"},
        {"CodCidadeCob", u"CODCIDADECOB"},
        {"CepCob", u"CEPCOB"},
        {"EnderecoEnt", u"ENDERECOENT"},
        {"BairroEnt", u"BAIRROENT"},
        {"EstadoEnt", u"ESTADOENT"},
        {"CodCidadeEnt", u"CODCIDADEENT"},
        {"CepEnt", u"CEPENT"},
        {"CodPais", u"CODPAIS"},
        {"TipoCliente", u"TIPOCLIENTE"},
        {"PrazoProtesto", u"PRAZOPROTESTO"},
        {"CarenciaDebitoPDV", u"CARENCIADEBITOPDV"},
        {"CartaoCredito1", u"CARTAO1"},
        {"Bandeira1", u"BANDEIRA1"},
        {"VencCartao1", u"VENCIMENTO1"},
        {"CartaoCredito2", u"CARTAO2"},
        {"Bandeira2", u"BANDEIRA2"},
        {"VencCartao2", u"VENCIMENTO2"},
        // Kept by the form beside the fields: the allowed terms and forms, the product groups.
        {"PrazosLiberados", u"PRAZOPGTOLIBERADO"},
        {"FormasLiberadas", u"FORMAPGTOLIBERADO"},
        {"GruposProdutoCliente", u"GRUPOSPRODUTO"},
    };
    // The marks as "S"/"N".
    for (const auto &[campo, coluna] : std::initializer_list<std::pair<const char *, const char16_t *>>{
             {"RetemIss", u"RETEMISS"},
             {"RetemPisConfis", u"RETEMPISCONFIS"},
             {"OptanteSimples", u"OPTANTESIMPLES"},
             {"ProtestarCliente", u"PROTESTARCLIENTE"}})
        v.campos[QLatin1String(campo)] = texto(coluna) == u"S" ? QStringLiteral("S") : QStringLiteral("N");
    for (const auto &[campo, coluna] : simples)
        v.campos[QLatin1String(campo)] = texto(coluna);
    for (int i = 1; i <= 10; ++i)
        v.campos[QStringLiteral("EdCampoLivre%1").arg(i)] = texto(QStringLiteral("CAMPOLIVRE%1").arg(i));
    v.campos[QStringLiteral("CodCliente")] = cod;
    v.campos[QStringLiteral("Dt_Cadastro")] = data(l, u"DT_CADASTRO");
    v.campos[QStringLiteral("Dt_ValCad")] = data(l, u"DT_VALCAD");
    v.campos[QStringLiteral("Dt_Nascimento")] = data(l, u"DT_NASCIMENTO");
    for (const auto &[campo, coluna] : std::initializer_list<std::pair<const char *, const char16_t *>>{
             {"LimiteCredito", u"LIMITECREDITO"},
             {"DespesasAcessorias", u"OUTRASDESPESASNF"},
             {"LimiteCartao1", u"LIMITE1"},
             {"LimiteCartao2", u"LIMITE2"}})
        v.campos[QLatin1String(campo)] =
            !l.temColuna(coluna) || l.nulo(coluna) ? QString() : l.decimal(coluna).texto(2, u',');
    // The document as digits, under the mask of its person type.
    QString doc = texto(u"CGCCPF");
    doc.remove(u'.').remove(u'-').remove(u'/');
    v.campos[QStringLiteral("CGCCPF")] = doc.trimmed();
    v.juridica = texto(u"PESSOA_FJ") != u"F";
    const QString tipo = texto(u"TIPOCLIENTE");
    v.tipoClienteIndice = tipo.isEmpty() ? -1 : tipo.toInt() == 0 ? 7 : tipo.toInt() - 1;
    // A carrier of 0 is none.
    QString opcel = texto(u"CODOPCEL");
    if (opcel.toInt() == 0)
        opcel.clear();
    else
        opcel = shell::FZeroEsquerda(opcel, 3);
    v.campos[QStringLiteral("CodOpCel")] = opcel;
    for (const auto &[campo, coluna] :
         std::initializer_list<std::pair<const char *, const char16_t *>>{{"CodClasCli", u"CODCLASCLI"},
                                                                          {"CodSegmento", u"CODSEGMENTO"},
                                                                          {"CodVendend1", u"CODVENDEND1"},
                                                                          {"CodTranspt", u"CODTRANSPT"},
                                                                          {"CodPrazo", u"CODPRAZO"},
                                                                          {"CodTVenda", u"CODTVENDA"},
                                                                          {"CodRota", u"CODROTA"}})
        v.campos[QLatin1String(campo)] = texto(coluna);
    const ContasCliente contas = FCarregaContasCliente(conexao, sessao.CodEmpresaAtual, cod);
    v.campos[QStringLiteral("CtCtBred")] = contas.ctCtBred.trimmed();
    // Each lookup box follows its code; a blank code leaves it without a selection.
    for (const CampoCodificado &c : camposCodificados()) {
        const QString campo = QString::fromUtf16(c.campo), caixa = QString::fromUtf16(c.caixa);
        const QString codigo = v.campos[campo];
        v.chaves[caixa] = codigo.isEmpty() ? QStringLiteral("-1") : FCodigoLookup(c, codigo);
        v.descricoes[caixa] = codigo.isEmpty() ? QString() : FDescricaoLookup(conexao, c, codigo);
    }
    // The complement: who released the client and the NF-e address.
    const db::Resultado comp = conexao.consultar(
        QStringLiteral("SELECT USUARIO, DATA_LIB, ENDERECONFE, NUMERONFE, COMPLEMENTONFE FROM COMPCLIE WHERE "
                       "CODCLIENTE = :PCOD"),
        {{QStringLiteral("PCOD"), cod}});
    for (const char *campo : {"EnderecoNfe", "NumeroNfe", "ComplementoNfe"})
        v.campos[QLatin1String(campo)].clear();
    if (!comp.vazio()) {
        const db::Linha &c = comp.primeira();
        const QString usuario = c.texto(u"USUARIO").trimmed(), lib = data(c, u"DATA_LIB");
        if (!usuario.isEmpty() && !lib.isEmpty())
            v.usuarioResponsavel =
                QStringLiteral("Usuário responsável:  ") + usuario + QStringLiteral(" - ") + lib;
        v.campos[QStringLiteral("EnderecoNfe")] = c.texto(u"ENDERECONFE").trimmed();
        v.campos[QStringLiteral("NumeroNfe")] = c.texto(u"NUMERONFE").trimmed();
        v.campos[QStringLiteral("ComplementoNfe")] = c.texto(u"COMPLEMENTONFE").trimmed();
    }
    return v;
}

QString FSqlPesquisaCliente(db::Conexao &conexao)
{
    static const QStringList padrao = {
        QStringLiteral("CODCLIENTE"),  QStringLiteral("NOME"),         QStringLiteral("ENDERECO"),
        QStringLiteral("BAIRRO"),      QStringLiteral("CODCIDADE"),    QStringLiteral("ESTADO"),
        QStringLiteral("CEP"),         QStringLiteral("CGCCPF"),       QStringLiteral("FONE"),
        QStringLiteral("DT_CADASTRO"), QStringLiteral("CLIBLOQUEADO"), QStringLiteral("ATIVO")};
    const auto conf = shell::FAbreConfPesquisa(conexao, QStringLiteral("CLIENTE"));
    QStringList campos = conf && !conf->campos.isEmpty() ? conf->campos : padrao;
    // The grid opens its client by code.
    if (!campos.contains(QStringLiteral("CODCLIENTE")))
        campos.prepend(QStringLiteral("CODCLIENTE"));
    return shell::FMontaSqlPesquisa(QStringLiteral("CLIENTE"), campos);
}

ConsultaRapida FMontaPesquisaRapida(const QString &base, TipoFiltroCliente tipo, const QString &texto)
{
    ConsultaRapida c;
    QString condicao;
    if (!texto.isEmpty()) {
        switch (tipo) {
        case TipoFiltroCliente::IniciadoPor:
            condicao = QStringLiteral("Where (CLIENTE.NOME like :PPESQUISA)");
            c.valor = texto.toUpper() + u'%';
            break;
        case TipoFiltroCliente::Contendo:
            condicao = QStringLiteral("Where (CLIENTE.NOME like :PPESQUISA)");
            c.valor = u'%' + texto.toUpper() + u'%';
            break;
        case TipoFiltroCliente::EMail:
            condicao = QStringLiteral("Where (CLIENTE.EMAIL = :PPESQUISA)");
            c.valor = texto;
            break;
        case TipoFiltroCliente::NomeFantasia:
            condicao = QStringLiteral("Where (CLIENTE.NOMEFANTASIA like :PPESQUISA)");
            c.valor = texto.toUpper() + u'%';
            break;
        }
    }
    static const QRegularExpression ordem(QStringLiteral("order\\s+by"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = ordem.match(base);
    c.sql = base + u'\n';
    if (m.hasMatch()) {
        if (!condicao.isEmpty())
            c.sql = base.left(m.capturedStart()) + condicao + u'\n' + base.mid(m.capturedStart()) + u'\n';
    } else {
        c.sql += condicao + QStringLiteral(" Order By CLIENTE.NOME");
    }
    return c;
}

db::Resultado FPesquisaRapida(db::Conexao &conexao, const QString &base, TipoFiltroCliente tipo,
                              const QString &texto)
{
    const ConsultaRapida c = FMontaPesquisaRapida(base, tipo, texto);
    db::Comando comando = conexao.preparar(c.sql);
    if (!c.valor.isEmpty())
        comando.bind(u"PPESQUISA", c.valor);
    return comando.executar();
}

QString FClientePorFantasia(db::Conexao &conexao, const QString &fantasia)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE NOMEFANTASIA = :PNOMEFANTASIA"),
        {{QStringLiteral("PNOMEFANTASIA"), fantasia}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODCLIENTE").trimmed();
}

QString FClientePorFone(db::Conexao &conexao, const QString &fone)
{
    const QString digitado = fone.trimmed();
    if (digitado.isEmpty())
        return {};
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CODCLIENTE, FONE FROM CLIENTE WHERE FONE LIKE :PFONE"),
                          {{QStringLiteral("PFONE"), u'%' + digitado.right(5) + u'%'}});
    for (const db::Linha &l : r)
        if (l.texto(u"FONE").trimmed() == digitado)
            return l.texto(u"CODCLIENTE").trimmed();
    return {};
}

QString FClienteVizinho(db::Conexao &conexao, bool porCodigo, const QString &codigo, const QString &nome,
                        bool proximo)
{
    const QString comparacao = proximo ? QStringLiteral(">") : QStringLiteral("<");
    const QString ordem = proximo ? QStringLiteral("") : QStringLiteral(" DESC");
    const QString coluna = porCodigo ? QStringLiteral("CODCLIENTE") : QStringLiteral("NOME");
    const QString sql =
        QStringLiteral("SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE %1 %2 :PVALOR AND CODCLIENTE "
                       "NOT STARTING WITH 'F' ORDER BY %1%3")
            .arg(coluna, comparacao, ordem);
    const db::Resultado r = conexao.consultar(
        sql, {{QStringLiteral("PVALOR"), porCodigo ? shell::FZeroEsquerda(codigo, 8) : nome}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODCLIENTE").trimmed();
}

bool FExisteFichaCadastral(db::Conexao &conexao, const QString &cgcCpf, const QString &codCliente)
{
    const QString doc = shell::FSomenteNumeros(cgcCpf);
    const db::Resultado r =
        doc.isEmpty()
            ? conexao.consultar(
                  QStringLiteral("SELECT COUNT(*) AS TOTAL FROM FICHACADASTRAL WHERE CODCLIENTE = :PCOD"),
                  {{QStringLiteral("PCOD"), shell::FZeroEsquerda(codCliente.trimmed(), 8)}})
            : conexao.consultar(
                  QStringLiteral("SELECT COUNT(*) AS TOTAL FROM FICHACADASTRAL WHERE CGCCPFCLI = :PDOC"),
                  {{QStringLiteral("PDOC"), doc}});
    return r.primeira().inteiro(u"TOTAL") != 0;
}

QString FPerguntaNovaFicha(const QString &nome)
{
    return QStringLiteral(
               "Não existe ficha cadastral para o cliente \"%1\".\rDeseja que o sistema crie uma nova "
               "ficha com os dados do cliente?")
        .arg(nome.trimmed());
}

} // namespace clientes
