#include "EstadoRateio.h"

#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

namespace shell {

Decimal DocumentoRateio::totalRateado() const
{
    Decimal total;
    for (const auto &c : dados.Contas)
        total += c.Valor;
    return total;
}

void EstadoRateio::abreListas(db::Conexao &conexao, int tipo)
{
    centros = FCentrosCustoRateio(conexao);
    contas = FContasCaixaRateio(conexao, tipo);
}

QString EstadoRateio::carrega(db::Conexao &conexao, int tipo, const QString &codEmpresa,
                              const QString &tipoDocto, const QString &codDocto, const QString &codAgente,
                              const QString &numOrd)
{
    if (origem.Tipo == 0) {
        origem = {codEmpresa, tipoDocto, codDocto, codAgente, numOrd, tipo};
        tipoOrigem = tipo;
    }
    abreListas(conexao, tipo);
    documentos.clear();
    atual = 0;
    rateioAlterado = false;
    confirmaHabilitado = true;

    const bool pagar = tipo == 1;
    QString sql =
        pagar ? QStringLiteral("SELECT D.*, TIPODOC.DESCTIPO, FORNECE.NOME, FORNECE.CODFORNEC AS CODCLIFOR "
                               "FROM DOCUPAG D INNER JOIN TIPODOC ON TIPODOC.TIPODOCTO = D.TIPODOCTO "
                               "INNER JOIN FORNECE ON FORNECE.CODFORNEC = D.CODFORNEC "
                               "WHERE D.CODEMPRESA = :PCODEMPRESA")
              : QStringLiteral("SELECT D.*, TIPODOC.DESCTIPO, CLIENTE.NOME, CLIENTE.CODCLIENTE AS CODCLIFOR "
                               "FROM DOCUREC D INNER JOIN TIPODOC ON TIPODOC.TIPODOCTO = D.TIPODOCTO "
                               "INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = D.CODCLIENTE "
                               "WHERE D.CODEMPRESA = :PCODEMPRESA");
    // Payables filter by type only when given; receivables always, and by document code even empty.
    const bool porTipo = !pagar || !tipoDocto.isEmpty();
    const bool porNumOrd = !numOrd.isEmpty();
    const bool porDocto = !porNumOrd && (!pagar || !codDocto.isEmpty());
    if (porTipo)
        sql += QStringLiteral(" AND D.TIPODOCTO = :PTIPODOCTO");
    if (porNumOrd)
        sql += QStringLiteral(" AND D.NUMORD = :PNUMORD");
    else if (porDocto)
        sql += QStringLiteral(" AND D.CODDOCTO = :PCODDOCTO");
    sql += pagar ? QStringLiteral(" AND D.CODFORNEC = :PAGENTE")
                 : QStringLiteral(" AND D.CODCLIENTE = :PAGENTE");
    sql += QStringLiteral(" ORDER BY D.DT_VENCIMENTO, D.CODDOCTO");
    auto cmd = conexao.preparar(sql);
    cmd.bind(u"PCODEMPRESA", codEmpresa).bind(u"PAGENTE", codAgente);
    if (porTipo)
        cmd.bind(u"PTIPODOCTO", tipoDocto);
    if (porNumOrd)
        cmd.bind(u"PNUMORD", numOrd);
    else if (porDocto)
        cmd.bind(u"PCODDOCTO", codDocto);
    const auto r = cmd.executar();
    if (r.vazio()) {
        confirmaHabilitado = false;
        return QStringLiteral("Documento não localizado.");
    }
    CodAgente = r.primeira().texto(u"CODCLIFOR");
    NomeAgente = r.primeira().texto(u"NOME");
    TipoDocto = r.primeira().texto(u"TIPODOCTO");
    DescTipoDoc = r.primeira().texto(u"DESCTIPO");
    for (const auto &l : r) {
        DocumentoRateio d;
        d.dados.Documento = l.texto(u"CODDOCTO");
        d.dados.TipoDocto = l.texto(u"TIPODOCTO");
        d.dados.CodEmpresa = l.texto(u"CODEMPRESA");
        d.dados.CodAgente = l.texto(u"CODCLIFOR");
        d.dados.DataVencimento = l.data(u"DT_VENCIMENTO");
        d.dados.TipoOrigem = tipo;
        d.dados.Valor = l.decimal(u"VALORDOCTO") - l.decimal(u"VALORDESC");
        d.Situacao = l.texto(u"SITUACAO");
        d.NumOrd = l.texto(u"NUMORD");
        d.dados.Contas = FConsultaRateio(conexao, d.dados);
        if (d.Situacao != QLatin1String("1"))
            confirmaHabilitado = false;
        documentos.push_back(std::move(d));
    }
    return {};
}

QString EstadoRateio::PCarregaDocumentoPagar(db::Conexao &conexao, const QString &codEmpresa,
                                             const QString &tipoDocto, const QString &codDocto,
                                             const QString &codFornec, const QString &numOrd)
{
    return carrega(conexao, 1, codEmpresa, tipoDocto, codDocto, codFornec, numOrd);
}

QString EstadoRateio::PCarregaDocumentoReceber(db::Conexao &conexao, const QString &codEmpresa,
                                               const QString &tipoDocto, const QString &codDocto,
                                               const QString &codCliente, const QString &numOrd)
{
    return carrega(conexao, 2, codEmpresa, tipoDocto, codDocto, codCliente, numOrd);
}

void EstadoRateio::PCarregaListaDocumentos(db::Conexao &conexao, std::vector<TDadosDocRateio> lista)
{
    modoLista = true;
    m_lista = std::move(lista);
    documentos.clear();
    atual = 0;
    rateioAlterado = false;
    confirmaHabilitado = true;
    rateioObrigatorio = false;
    if (m_lista.empty()) {
        confirmaHabilitado = false;
        return;
    }
    const auto &primeiro = m_lista.front();
    origem = {primeiro.CodEmpresa, primeiro.TipoDocto, primeiro.Documento, primeiro.CodAgente, {},
              primeiro.TipoOrigem};
    tipoOrigem = primeiro.TipoOrigem;
    abreListas(conexao, tipoOrigem);
    CodAgente = primeiro.CodAgente;
    NomeAgente = QStringLiteral("Documento Bancário");
    TipoDocto = primeiro.TipoDocto;
    DescTipoDoc = QStringLiteral("Movimento Bancário");
    for (const auto &doc : m_lista) {
        DocumentoRateio d;
        d.dados = doc;
        d.Situacao = QStringLiteral("1");
        d.NumOrd = doc.CodAgente;
        const QString situacao = doc.Situacao.trimmed();
        if (!situacao.isEmpty() && situacao != QLatin1String("Aberto")) {
            rateioObrigatorio = true;
            // Settled: the amounts paid. Payments of payables keep no interest of their own.
            const bool receber = doc.TipoOrigem == 2;
            const auto r = conexao.consultar(
                receber ? QStringLiteral("SELECT VALORMOV, JUROSMULTA FROM MOVIREC WHERE CODEMPRESA = :PEMP "
                                         "AND TIPOMOV = '04' AND CODCLIENTE = :PAGENTE AND TIPODOCTO = "
                                         ":PTIPO AND CODDOCTO = :PDOC")
                        : QStringLiteral("SELECT VALORMOV, 0 AS JUROSMULTA FROM MOVIPAG WHERE CODEMPRESA = "
                                         ":PEMP AND TIPOMOV = '4' AND CODFORNEC = :PAGENTE AND TIPODOCTO = "
                                         ":PTIPO AND CODDOCTO = :PDOC"),
                {{QStringLiteral("PEMP"), doc.CodEmpresa},
                 {QStringLiteral("PAGENTE"), doc.CodAgente},
                 {QStringLiteral("PTIPO"), doc.TipoDocto},
                 {QStringLiteral("PDOC"), doc.Documento}});
            if (!r.vazio()) {
                const Decimal juros = r.primeira().decimal(u"JUROSMULTA");
                d.dados.Valor = r.primeira().decimal(u"VALORMOV") - juros;
                d.dados.Juros = juros;
            }
        }
        documentos.push_back(std::move(d));
    }
}

QString EstadoRateio::FMostrarRelacionados(db::Conexao &conexao)
{
    if (rateioAlterado)
        return QStringLiteral("Cancele ou grave as alterações antes de executar esta opção.");
    if (documentos.empty())
        return {};
    const TDadosDocRateio d = documentos.front().dados;
    const QString numOrd = documentos.front().NumOrd;
    const QString aviso =
        tipoOrigem == 1
            ? PCarregaDocumentoPagar(conexao, d.CodEmpresa, d.TipoDocto, {}, d.CodAgente, numOrd)
            : PCarregaDocumentoReceber(conexao, d.CodEmpresa, d.TipoDocto, {}, d.CodAgente, numOrd);
    relacionadosHabilitado = false;
    return aviso;
}

void EstadoRateio::PCancelaTudo(db::Conexao &conexao)
{
    relacionadosHabilitado = true;
    if (modoLista) {
        PCarregaListaDocumentos(conexao, m_lista);
        return;
    }
    const OrigemRateio o = origem;
    if (o.Tipo == 2 || o.Tipo == 4)
        PCarregaDocumentoReceber(conexao, o.CodEmpresa, o.TipoDocto, o.CodDocto, o.CodAgente, o.NumOrd);
    else
        PCarregaDocumentoPagar(conexao, o.CodEmpresa, o.TipoDocto, o.CodDocto, o.CodAgente, o.NumOrd);
}

QString EstadoRateio::FNormalizaCentroCusto(const QString &codigo)
{
    return codigo.trimmed().rightJustified(7, QLatin1Char('0'));
}

bool EstadoRateio::FCentroCustoValido(const QString &codigo) const
{
    for (const auto &c : centros)
        if (c.Codigo == codigo)
            return true;
    return false;
}

bool EstadoRateio::FContaCaixaValida(const QString &digitos) const
{
    for (const auto &c : contas)
        if (c.Codigo == digitos)
            return true;
    return false;
}

RecusaLinha EstadoRateio::FValidaLancamento(const QString &modo, const QString &centroCusto,
                                            const QString &contaCx, const Decimal &valor,
                                            int linhaEditada) const
{
    if (!FCentroCustoValido(FNormalizaCentroCusto(centroCusto)))
        return RecusaLinha::de(shell::kMsgCentroCustoInvalido, RecusaLinha::CentroCusto);
    if (!FContaCaixaValida(contaCx))
        return RecusaLinha::de(shell::kMsgContaCaixaInvalida, RecusaLinha::ContaCaixa);
    if (!(valor > Decimal(0)))
        return RecusaLinha::de(QStringLiteral("Valor deve ser maior que zero."), RecusaLinha::Valor);
    const QString repetida = FValidaLinha(modo, FNormalizaCentroCusto(centroCusto), contaCx, linhaEditada);
    if (!repetida.isEmpty())
        return RecusaLinha::de(repetida, RecusaLinha::Nenhum);
    return {};
}

QString EstadoRateio::FValidaLinha(const QString &modo, const QString &centroCusto, const QString &contaCx,
                                   int linhaEditada) const
{
    if (atual < 0 || atual >= int(documentos.size()))
        return QStringLiteral("Documento não localizado.");
    const auto &linhas = documentos[std::size_t(atual)].dados.Contas;
    for (int i = 0; i < int(linhas.size()); ++i) {
        if (modo != QLatin1String("I") && i == linhaEditada)
            continue;
        if (linhas[std::size_t(i)].CentroCusto == centroCusto && linhas[std::size_t(i)].ContaCx == contaCx)
            return QStringLiteral("Já foi feito um lançamento para este centro de custo e conta caixa.");
    }
    return {};
}

void EstadoRateio::PAplicaLinha(const QString &modo, int linha, const TContaRateio &conta)
{
    if (atual < 0 || atual >= int(documentos.size()))
        return;
    auto &linhas = documentos[std::size_t(atual)].dados.Contas;
    const bool existe = linha >= 0 && linha < int(linhas.size());
    if (modo == QLatin1String("I"))
        linhas.push_back(conta);
    else if (modo == QLatin1String("A") && existe)
        linhas[std::size_t(linha)] = conta;
    else if (modo == QLatin1String("E") && existe)
        linhas.erase(linhas.begin() + linha);
    else
        return;
    rateioAlterado = true;
}

QString EstadoRateio::FValidaConfirmacao()
{
    if (documentos.empty() || atual < 0 || atual >= int(documentos.size()) ||
        documentos[std::size_t(atual)].totalRateado().zero())
        return QStringLiteral("O Rateio não foi informado.");
    for (int i = 0; i < int(documentos.size()); ++i) {
        const auto &d = documentos[std::size_t(i)];
        const Decimal total = d.totalRateado();
        if (total > Decimal(0) && shell::FArredonda(2, total) != shell::FArredonda(2, d.valorComJuros())) {
            atual = i;
            return QStringLiteral(
                "Valor do documento selecionado difere do valor rateado.\rFavor verificar.");
        }
    }
    if (rateioObrigatorio && documentos.back().totalRateado().zero())
        return QStringLiteral("Título liquidado. O rateio é obrigatório.");
    return {};
}

bool EstadoRateio::somenteLeitura() const
{
    for (const auto &d : documentos)
        if (d.Situacao != QLatin1String("1"))
            return true;
    return false;
}

std::vector<TDadosDocRateio> EstadoRateio::FListaConfirmada() const
{
    std::vector<TDadosDocRateio> v;
    for (const auto &d : documentos)
        v.push_back(d.dados);
    return v;
}

ResultadoRateio PConfirmaRateio(db::Conexao &conexao, EstadoRateio &estado)
{
    const QString recusa = estado.FValidaConfirmacao();
    if (!recusa.isEmpty())
        return {false, false, Recusa::de(recusa)};
    if (!estado.gravaAoConfirmar())
        return {false, true, {}};
    try {
        // Its own unit of work: run again whole when another workstation saves the same titles.
        PGravaRateio(conexao, estado.FListaConfirmada());
    } catch (const std::exception &e) {
        return {
            false, false,
            Recusa::de(QStringLiteral("Erro na gravação dos dados.\rMotivo: ") + QString::fromUtf8(e.what()),
                       {}, TipoMensagem::Erro)
                .comTitulo(QStringLiteral("Erro"))};
    }
    estado.rateioAlterado = false;
    Recusa gravado;
    gravado.avisa(QStringLiteral("Dados gravados com sucesso."), TipoMensagem::Informacao,
                  QStringLiteral("Informação"));
    return {true, true, gravado};
}

} // namespace shell
