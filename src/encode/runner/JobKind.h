#pragma once

// The kinds of job a batch engine and its runner carry out: one kind per
// job. The names a job description has always used (preview, Merging,
// makeISO, makeBLURAY, ITM) stay as views of the kind: reading one says
// whether the job is of that kind, setting it true makes the job that kind,
// setting it false makes a job of that kind an encode again.

enum class JobKind {
    Encode, // an item's ordinary encode
    Preview, // the encode preview in an outside player
    Merging, // the batch merged into one file
    MakeISO, // a DVD video image
    MakeBluRay, // a Blu-ray image (no starter makes these)
    ImagesToMovie, // an image sequence made into a movie
};

// One of the kind names of a job description.
template <JobKind Kind> class JobKindName {
public:
    explicit JobKindName(JobKind& kind)
        : m_kind(kind)
    {
    }
    JobKindName(const JobKindName&) = delete;
    JobKindName& operator=(bool on)
    {
        if (on)
            m_kind = Kind;
        else if (m_kind == Kind)
            m_kind = JobKind::Encode;
        return *this;
    }
    JobKindName& operator=(const JobKindName& other) { return *this = bool(other); }
    operator bool() const { return m_kind == Kind; }

private:
    JobKind& m_kind;
};

// The kind of a job and its names, as members of a job description.
#define KIVOSET_JOB_KIND_MEMBERS                                                                                       \
    JobKind job = JobKind::Encode;                                                                                     \
    JobKindName<JobKind::Preview> preview { job };                                                                     \
    JobKindName<JobKind::Merging> Merging { job };                                                                     \
    JobKindName<JobKind::MakeISO> makeISO { job };                                                                     \
    JobKindName<JobKind::MakeBluRay> makeBLURAY { job };                                                               \
    JobKindName<JobKind::ImagesToMovie> ITM { job };
